#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "engine/render/DrawList.h"

namespace mt {

class Mesh;
class RenderTexture;

// A number that no other state of a texture, material or mesh has had.
std::uint64_t newStamp();

// A resource and the state that it was in, so that frames can be compared after it has changed or gone.
template <class T>
struct Stamped {
  Stamped(const T* resource = nullptr) : pointer(resource), stamp(resource ? resource->stamp() : 0) {}
  const T* operator->() const { return pointer; }
  explicit operator bool() const { return pointer != nullptr; }
  bool operator==(const Stamped&) const = default;

  const T* pointer;
  std::uint64_t stamp;
};

// How models are lit.
struct Lighting {
  bool operator==(const Lighting&) const = default;

  Vec3 direction{0.45f, -0.8f, 0.4f};  // the way the light travels
  Color light{1, 0.99f, 0.96f, 1};
  Color shade{0.66f, 0.59f, 0.73f, 1};
  Color rim{1, 0.93f, 0.76f, 0.4f};  // alpha is the strength
  Color fog{1, 1, 1, 0};             // alpha is the thickness at fogEnd
  float fogStart = 30;
  float fogEnd = 120;
};

// Starts a view: a camera, or the screen overlay.
struct BeginView {
  bool operator==(const BeginView&) const = default;

  Stamped<RenderTexture> target;  // none is the screen
  Rect viewport;                  // pixels
  std::optional<Color> clear;
  Mat4 worldToClip{1};
  Vec4 eye;  // a point, or with w = 0 the way to an orthographic camera
  Lighting lighting;
};

enum class MaskStep { None, Raise, Lower };

struct DrawBatch {
  bool operator==(const DrawBatch&) const = default;

  Stamped<Texture> texture;
  Stamped<Material> material;
  Rect clip;  // pixels
  int maskDepth = 0;
  MaskStep maskStep = MaskStep::None;
  bool depthTest = true;
  bool minified = false;
  bool translucent = false;  // by its vertex colours
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

struct DrawMesh {
  bool operator==(const DrawMesh&) const = default;

  Stamped<Mesh> mesh;
  std::size_t section = 0;
  Stamped<Material> material;
  Mat4 localToWorld{1};
  Color tint;
  bool recolored = false;  // the tint replaces the vertex colours
  bool translucent = false;
};

// Copies the view so far through a material.
struct ApplyEffect {
  bool operator==(const ApplyEffect&) const = default;

  Stamped<Material> material;
};

// Softens the stair-steps in the view so far.
struct SmoothEdges {
  bool operator==(const SmoothEdges&) const = default;
};

// A material's `_Drift` in this frame: its `_OffsetSpeed` times the time, in screen heights, moved only in
// whole pixels so that a slow drift does not change every frame.
struct Drift {
  bool operator==(const Drift&) const = default;

  const Material* material;
  Vec2 offset;
};

// Everything that decides a picture: two equal frames look the same.
struct DrawFrame {
  using Command = std::variant<BeginView, DrawBatch, DrawMesh, ApplyEffect, SmoothEdges>;

  void clear();
  // Call for every material drawn with, since one that moves by itself makes the time matter.
  void use(const Material* material);
  Vec2 driftOf(const Material* material) const;
  bool operator==(const DrawFrame&) const = default;

  std::vector<Command> commands;
  std::vector<Vertex> vertices;  // in the world
  std::vector<std::uint32_t> indices;
  float seconds = 0;  // game time
  std::vector<Drift> drifts;
};

}  // namespace mt
