#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GpuObjects.h"

namespace mt {

// A linked pair of shaders: the engine's frame, built for one use, around a material's `shade` function.
class Program {
 public:
  enum Feature : unsigned {
    textured = 1,
    mask = 2,   // drops what is less than half opaque
    model = 4,  // takes MeshVertex, and lights it
    foggy = 8,
    smoothing = 16,  // the edge filter
  };

  // What a `shade` function declares, for the material to fill.
  struct Property {
    std::string name;
    int location = -1;
    unsigned type = 0;
  };

  // Throws Error with the compiler's words.
  Program(unsigned features, const std::string& shade);

  void use() const;
  // `name` must be a literal. One that the program lacks is skipped.
  void set(const char* name, const Vec4& value) const;
  void set(const char* name, const Color& value) const {
    set(name, Vec4(value.r, value.g, value.b, value.a));
  }
  void set(const char* name, const Mat4& value) const;
  const std::vector<Property>& properties() const { return properties_; }

 private:
  void attach(unsigned stage, const std::string& source) const;
  void listProperties();
  int locate(const char* name) const;

  GpuName name_{GpuName::program};
  std::vector<Property> properties_;
  mutable std::vector<std::pair<const char*, int>> locations_;
};

}  // namespace mt
