#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/DrawFrame.h"
#include "engine/render/Program.h"
#include "engine/render/Texture.h"

namespace mt {

// Plays recorded frames on the current OpenGL ES context.
class Gpu {
 public:
  // Where a frame's screen views go.
  struct Output {
    const RenderTexture* texture = nullptr;  // none is the window
    Vec2 size;                               // pixels; zero when the frame has no screen views
    float scale = 1;                         // its pixels to one of the screen's
  };

  Gpu();
  ~Gpu();

  void draw(const DrawFrame& frame, const Output& output);
  Bitmap readBack(const RenderTexture& texture);
  void finish();

 private:
  void run(const BeginView& view);
  void run(const DrawBatch& batch);
  void run(const DrawMesh& draw);
  void run(const ApplyEffect& effect);
  void run(const SmoothEdges&);

  void aimAt(const Output& output);
  void clipTo(const Rect& rect) const;
  Rect scaled(const Rect& rect) const;
  void needDepthAndStencil();
  void copyOutput();
  void coverView(const Program& program) const;

  const Program& useProgram(unsigned features, const Material* material);
  void setProperties(const Program& program, const Material* material);
  void setLighting(const Program& program) const;
  GpuTexture& prepare(const Texture& texture);
  GpuTexture& bind(const Texture& texture, int unit, bool minified, bool repeats);
  unsigned framebuffer(const RenderTexture* texture);
  void bind(const Mesh& mesh);

  std::map<std::pair<unsigned, std::string>, std::unique_ptr<Program>> programs_;
  GpuMesh triangles_;
  GpuMesh cover_;
  Texture white_;
  std::unique_ptr<RenderTexture> copy_;

  // While a frame is drawn.
  Output screen_;
  Output output_;
  BeginView view_;
  float seconds_ = 0;
  bool depthCleared_ = false;
  bool hasSolids_ = false;
};

}  // namespace mt
