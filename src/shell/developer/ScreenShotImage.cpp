/*
 * Captures the active scene once for each pair of device name and text scale, writing each picture
 * as a PNG. A key press starts the sweep, a sequence that suspends between steps so that frames go
 * on being drawn. A device contributes only its name to the file.
 */
#include "shell/developer/ScreenShotImage.h"

#include <fmt/chrono.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Png.h"
#include "engine/render/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "shell/settings/PlayerPrefResizer.h"

namespace mt {
namespace {

constexpr float settleTime = 1;  // seconds
constexpr float restTime = 0.5f;
constexpr PlayerPrefResizer::SizeScale scales[] = {PlayerPrefResizer::SizeScale::MEDIUM,
                                                   PlayerPrefResizer::SizeScale::LARGE,
                                                   PlayerPrefResizer::SizeScale::XTRA};

// The hour goes in without a leading zero, and dots stand in for colons, which Windows forbids in
// file names: "03-04-2024 9.05.07".
std::string timeStamp() {
  const std::tm now = fmt::localtime(std::time(nullptr));
  return fmt::format("{0:%m-%d-%Y} {1}.{0:%M.%S}", now, now.tm_hour);
}

}  // namespace

REGISTER_COMPONENT(ScreenShotImage);

void ScreenShotImage::Device::describe(Type<Device>& type) { type.field("name", &Device::name, required); }

void ScreenShotImage::describe(Type<ScreenShotImage>& type) {
  type.field("superSize", &ScreenShotImage::superSize)
      .field("key", &ScreenShotImage::key)
      .field("devices", &ScreenShotImage::devices);
}

void ScreenShotImage::onUpdate() {
  // A press during a sweep is ignored, since two sweeps would change the text size under each
  // other's pictures.
  if (input::keyDown(key) && sweep_.done()) sweep_ = start(Sweep());
}

Sequence ScreenShotImage::Sweep() {
  // The guide may be missing from a scene, hence the null checks around hiding it and bringing it
  // back.
  const Ref<Object> notchGuide = findObject("iPhoneX_Canvas");
  if (notchGuide) notchGuide->setActive(false);
  for (const Device& device : devices) {
    for (const auto scale : scales) {
      PlayerPrefResizer::SetSizeScale(scale);
      // The new size needs frames to reach the layout before the capture. With the rest after it,
      // a device takes at least 3 * (1 + 0.5) = 4.5 seconds.
      co_await seconds(settleTime);
      TakeScreenshot(device.name, fmt::format("{}_{}", int(scale), toValue(scale).asText()));
      co_await seconds(restTime);
    }
  }
  if (notchGuide) notchGuide->setActive(true);
}

void ScreenShotImage::TakeScreenshot(const std::string& deviceName, const std::string& sizeName) const {
  const std::string folder = app::options().dataDir + "/ScreenshotFolder/" + scenes::active();
  const std::string path =
      fmt::format("{}/{}_{}_{}_{}.png", folder, deviceName, scenes::active(), sizeName, timeStamp());
  files::makeFolders(folder);
  writePng(path, screen::capture(superSize));
  log::info("screenshot saved as {}", path);
}

}  // namespace mt
