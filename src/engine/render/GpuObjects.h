#pragma once

namespace mt {

// Owns a name of the graphics driver's. A resource can outlive its context, whose names then mean nothing.
class GpuName {
 public:
  enum Kind { texture, buffer, vertexArray, framebuffer, renderbuffer, program };

  explicit GpuName(Kind kind);
  GpuName(const GpuName&) = delete;
  ~GpuName();

  operator unsigned() const { return name_; }
  bool valid() const;
  // Call before a context ends.
  static void forgetAll();

 private:
  Kind kind_;
  unsigned name_ = 0;
  int context_;
};

// The graphics card's copy of a Texture.
struct GpuTexture {
  GpuName name{GpuName::texture};
  GpuName framebuffer{GpuName::framebuffer};
  GpuName depthStencil{GpuName::renderbuffer};
  bool allocated = false;
  bool opaque = false;
  bool canMipmap = false;
  bool mipmapped = false;
  bool hasDepth = false;
  int filter = 0;
  int wrap = 0;
};

// The graphics card's copy of a Mesh, or of a frame's flat triangles.
struct GpuMesh {
  GpuName layout{GpuName::vertexArray};
  GpuName vertices{GpuName::buffer};
  GpuName indices{GpuName::buffer};
};

}  // namespace mt
