#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Resources.h"

namespace mt {

class Transform;

// One object with its children, from content/templates; docs/scenes.md has the format.
struct Template : Resource {
  static constexpr std::string_view folder = "templates";
  static std::shared_ptr<Template> load(const ResourceFile& file);

  std::string stem() const { return name.substr(name.rfind('/') + 1); }

  Value root;
};

// A copy named after the template and "(Clone)". Its components are created before this returns.
Object& instantiate(const Asset<Template>& original, Transform* parent = nullptr);
// The same, placed in the world before its components are created.
Object& instantiate(const Asset<Template>& original, Vec3 position, Quat rotation,
                    Transform* parent = nullptr);

}  // namespace mt
