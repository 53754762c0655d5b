/*
 * Sets the quality level by system memory and picks textures by that level. QualitySettingsManager
 * sets the level in its onCreate, and the two texture components read it once in theirs, so they
 * follow the choice only if the manager is created first. A later change of level does not reach
 * them.
 */
#include "shell/screen/GraphicsQuality.h"

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/ui/Image.h"

namespace mt {
namespace {

constexpr int roomyMemory = 2200;  // megabytes
constexpr int lowLevel = 0, highLevel = 2;

Asset<RenderTexture> forLevel(const std::vector<Asset<RenderTexture>>& sizes) {
  // Checked first because size() - 1 on an empty list would wrap round to a huge index.
  if (sizes.empty()) throw Error("sizes needs at least one texture");
  // With two textures, level 2 gives min(2, 1) = 1, the last one.
  return sizes[std::min(std::size_t(quality::level()), sizes.size() - 1)];
}

}  // namespace

REGISTER_COMPONENT(QualitySettingsManager);
REGISTER_COMPONENT(TextureForGraphicsQuality);
REGISTER_COMPONENT(GraphicsSettingsResize);

int QualitySettingsManager::levelFor(int systemMegabytes) {
  // The limit itself counts as roomy: 2200 gives level 2, and 2199 gives 0. Level 1 is not chosen
  // here.
  return systemMegabytes >= roomyMemory ? highLevel : lowLevel;
}

void QualitySettingsManager::onCreate() {
  std::vector<std::string> levels;
  // The list's size before each push serves as the level's number, so the first is labelled [0].
  for (const std::string& level : quality::names())
    levels.push_back(fmt::format("[{}] {}", levels.size(), level));
  log::info("Quality Levels found: {}", join(levels, ", "));
  log::info("System Memory Size in MB is {}", quality::systemMegabytes());
  log::info("System GC Get Total Memory in MB is {}", quality::heapMegabytes());
  quality::setLevel(levelFor(quality::systemMegabytes()));
  log::info("Set device to quality level {}", quality::names()[quality::level()]);
}

void TextureForGraphicsQuality::describe(Type<TextureForGraphicsQuality>& type) {
  type.field("sizes", &TextureForGraphicsQuality::sizes, required);
}

void TextureForGraphicsQuality::onCreate() { object().get<Image>()->texture = forLevel(sizes); }

void GraphicsSettingsResize::describe(Type<GraphicsSettingsResize>& type) {
  type.field("renderCamera", &GraphicsSettingsResize::renderCamera, required)
      .field("sizes", &GraphicsSettingsResize::sizes, required);
}

void GraphicsSettingsResize::onCreate() { renderCamera->targetTexture = forLevel(sizes); }

}  // namespace mt
