/*
 * Serves sounds by path, either from a tree of folders held by the scene or from the engine's own
 * lookup. The choice is made once, in onCreate, from the scene's flag and the folders on disk, and
 * Load then follows it.
 */
#include "shell/services/ResourcesPreloader.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Application.h"

namespace mt {
namespace {

RunState<Ref<ResourcesPreloader>> instance;

bool hasPreloadedFolders() {
  const std::string base = app::options().dataDir + "/Quillmere/ResourcesPreloaded/Audio";
  std::error_code unreadable;
  // One of the two folders is enough. With the error code passed in, a folder that cannot be read
  // counts as absent instead of throwing.
  if (std::filesystem::is_directory(base + "/Music", unreadable) ||
      std::filesystem::is_directory(base + "/SFX", unreadable)) {
    log::info("Found some folders in ResourcesPreloaded!");
    return true;
  }
  log::warning(
      "Not enough sub folders to count as using Preloaded Resources. Increase folders or change this code.");
  return false;
}

}  // namespace

REGISTER_COMPONENT(ResourcesPreloader);

void ResourcesPreloader::ResourcesFolder::describe(Type<ResourcesFolder>& type) {
  type.field("name", &ResourcesFolder::name)
      .field("folders", &ResourcesFolder::folders)
      .field("resources", &ResourcesFolder::resources);
}

Asset<AudioClip> ResourcesPreloader::ResourcesFolder::find(std::string_view path) const {
  if (const std::size_t separator = path.find_first_of("/\\"); separator != path.npos) {
    for (const ResourcesFolder& folder : folders) {
      // For "Music/Boss/hit" this enters Music with "Boss/hit" left, then Boss with "hit". The
      // first folder of a matching name decides, even if the clip is not in it.
      if (folder.name == path.substr(0, separator)) return folder.find(path.substr(separator + 1));
    }
  } else {
    for (const Asset<AudioClip>& clip : resources) {
      // Only the part after the last slash counts; without a slash, rfind's npos plus 1 wraps to 0
      // and the whole name is compared.
      if (clip && clip->name.substr(clip->name.rfind('/') + 1) == path) return clip;
    }
  }
  log::error("Couldn't find {}", path);
  return nullptr;
}

void ResourcesPreloader::describe(Type<ResourcesPreloader>& type) {
  type.field("usingPreloadedResources", &ResourcesPreloader::usingPreloadedResources)
      .field("resources", &ResourcesPreloader::resources);
}

Ref<ResourcesPreloader> ResourcesPreloader::Instance() { return *instance; }

void ResourcesPreloader::onCreate() {
  usingPreloadedResources = usingPreloadedResources && hasPreloadedFolders();
  // Lets go of clips that Load will not look at.
  if (!usingPreloadedResources) resources = {};
  if (*instance) return object().destroy();
  *instance = this;
}

Asset<AudioClip> ResourcesPreloader::Load(std::string_view path) const {
  return usingPreloadedResources ? resources.find(path) : mt::resources::find<AudioClip>(path);
}

}  // namespace mt
