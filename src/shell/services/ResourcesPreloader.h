#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Resources.h"

namespace mt {

struct AudioClip;

// Finds sounds by path among those that its scene already holds, so that none is read in the middle of play.
class ResourcesPreloader : public Component {
 public:
  struct ResourcesFolder {
    static void describe(Type<ResourcesFolder>& type);
    Asset<AudioClip> find(std::string_view path) const;  // null, with an error, when it is not there

    std::string name;
    std::vector<ResourcesFolder> folders;
    std::vector<Asset<AudioClip>> resources;
  };

  static void describe(Type<ResourcesPreloader>& type);
  static Ref<ResourcesPreloader> Instance();  // null when the scene has none

  Asset<AudioClip> Load(std::string_view path) const;

  bool usingPreloadedResources = true;  // without it, Load is the engine's own
  ResourcesFolder resources;

 private:
  void onCreate() override;
};

}  // namespace mt
