#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Damage.h"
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

  // Draws the whole frame, or given damage no more of its screen than the damaged rectangles: the output
  // texture must then hold the picture of the frame that the damage was found against, and what the frame
  // draws into textures is drawn once.
  void draw(const DrawFrame& frame, const Output& output, const Damage* damage = nullptr);
  // Copies the picture to the window's drawing buffer.
  void present(const RenderTexture& picture);
  Bitmap readBack(const RenderTexture& texture);
  // The window's drawing buffer, whose pixels are opaque.
  Bitmap readWindow(Vec2 size);
  void finish();

 private:
  // Whether a command of the screen lands outside the pixels being drawn.
  bool missesDamage() const;
  void run(const BeginView& view);
  void run(const DrawBatch& batch);
  void run(const DrawMesh& draw);
  void run(const ApplyEffect& effect);
  void run(const SmoothEdges&);

  void aimAt(const Output& output);
  // False when nothing in the rectangle is to be drawn.
  bool clipTo(const Rect& rect) const;
  void clipToDamage() const;
  bool drawsInPart() const { return damage_ && !view_.target; }
  Rect scaled(const Rect& rect) const;
  void needDepthAndStencil();
  const RenderTexture& copyOutput();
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
  // For drawing in part: each copy of a screen view so far, as it was when last drawn, for the pixels that
  // are not drawn again.
  std::vector<std::unique_ptr<RenderTexture>> keptCopies_;

  // While a frame is drawn.
  const DrawFrame* frame_ = nullptr;
  std::optional<Rect> damage_;  // the pixels of the screen being drawn, if not all
  std::span<const Rect> places_;
  std::size_t command_ = 0;
  std::size_t copiesMade_ = 0;
  Output screen_;
  Output output_;
  BeginView view_;
  float seconds_ = 0;
  bool depthCleared_ = false;
  bool hasSolids_ = false;
};

}  // namespace mt
