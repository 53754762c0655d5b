/*
 * Plays a recorded frame on OpenGL ES. Gpu::draw uploads the frame's flat triangles once, then
 * hands its commands in order to the run overload for each type, in one pass over the whole or one
 * for each damaged rectangle. BeginView sets the target, viewport and view state that later
 * commands read, so it must come before what is drawn in it. Drawing commands each set blend,
 * depth, stencil, culling and clip anew, and inherit none of these from one another. Programs and
 * the GPU copies of textures and meshes are made when first needed and kept.
 */
#include "engine/render/Gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace mt {
namespace {

// Level 5 is a thirty-second of full size: a texture 1024 pixels wide goes down to 32.
constexpr int maxMipmapLevel = 5;
// Shader property NAME_Place holds the tiling and offset of the texture NAME.
constexpr std::string_view placeSuffix = "_Place";

void toggle(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Reads from the buffer bound to GL_ARRAY_BUFFER and is recorded in the bound vertex array, so
// both must be bound first. Bytes are normalized, 255 becoming 1 in the shader.
void setAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

// Leaves the mesh's vertex array and vertex buffer bound, which Gpu::bind relies on to add the
// attributes that only a MeshVertex has.
template <class V>
void fill(const GpuMesh& mesh, const std::vector<V>& vertices, const std::vector<std::uint32_t>& indices,
          GLenum usage) {
  glBindVertexArray(mesh.layout);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(V), vertices.data(), usage);
  // This binding is stored in the vertex array, so binding the layout alone is enough to draw
  // later.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(std::uint32_t), indices.data(), usage);
  setAttribute(0, 3, GL_FLOAT, sizeof(V), offsetof(V, position));
  setAttribute(1, 2, GL_FLOAT, sizeof(V), offsetof(V, uv));
  setAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(V), offsetof(V, color));
}

// Draws from the bound vertex array. OpenGL takes the start as a byte offset into the index
// buffer: index 6 is byte 24.
void drawTriangles(std::uint32_t firstIndex, std::uint32_t indexCount) {
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

// The source factor of one suits colours already multiplied by alpha, as clearTo writes and
// readBack undoes. Additive adds the whole colour, but alpha still combines as in Normal: 0.5 over
// 0.5 gives 0.75.
void setBlend(Blend blend) {
  toggle(GL_BLEND, blend != Blend::Opaque);
  glBlendFuncSeparate(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
}

// What is not solid is drawn a little nearer, so that a shadow or a label can lie flat on a surface.
void setDepth(bool test, bool solid) {
  // With the test off OpenGL writes no depth either, whatever the mask below says.
  toggle(GL_DEPTH_TEST, test);
  glDepthMask(solid);
  toggle(GL_POLYGON_OFFSET_FILL, test && !solid);
}

// The stencil counts how many masks cover a pixel. Raise turns depth into depth + 1 under the
// shape, and a step that lowers it takes one off again, with colour writes off meanwhile. Content
// at depth 2 shows only where the count is 2. Since the test is for equality, triangles of one
// shape that overlap raise a pixel only once.
void setMask(int depth, MaskStep step) {
  const bool shaping = step != MaskStep::None;
  toggle(GL_STENCIL_TEST, depth > 0 || shaping);
  glStencilFunc(GL_EQUAL, depth, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, !shaping ? GL_KEEP : step == MaskStep::Raise ? GL_INCR : GL_DECR);
  glColorMask(!shaping, !shaping, !shaping, !shaping);
}

// Clears what the current scissor lets through, so callers set the clip first. The mask is reset
// because a clear obeys the colour mask, which a mask shape leaves off.
void clearTo(const Color& color) {
  setMask(0, MaskStep::None);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Tiling goes in xy and offset in zw. Without a material or the slot, the result leaves texture
// coordinates as they are.
Vec4 placeOf(const Material* material, std::string_view slot) {
  const Material::TextureSlot* found = material ? material->textures().find(slot) : nullptr;
  return found ? Vec4(found->tiling, found->offset) : Vec4(1, 1, 0, 0);
}

// Skipping the blend is the one great saving that a software renderer offers.
Blend blendFor(const Material* material, bool opaquePicture, bool faded) {
  faded |= material && material->color().a < 1;
  const Blend asked = material ? material->blend() : Blend::Normal;
  // Decided before opacity, since even an opaque picture must add to what lies beneath it.
  if (asked == Blend::Additive) return asked;
  // A material's own shader may give any alpha, so an opaque picture settles the matter only
  // without one. A material that asks for Opaque gets it unless it is faded, for instance by a
  // colour with alpha 0.5.
  const bool opaque = asked == Blend::Opaque || (opaquePicture && !(material && material->shader()));
  return opaque && !faded ? Blend::Opaque : Blend::Normal;
}

}  // namespace

// The context must be current here. white_ is one opaque pixel, bound wherever a draw has no
// texture of its own.
Gpu::Gpu() : white_(Bitmap(1, 1, {255, 255, 255, 255})) {
  // Rows of pixels are packed; with the default of 4, rows whose length is not a multiple of four
  // bytes would be misread.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDisable(GL_DITHER);
  glDepthFunc(GL_LEQUAL);
  // Negative values pull towards the viewer. setDepth switches the offset on and off.
  glPolygonOffset(-1, -2);
  // One triangle larger than the view, its corners in clip space. Along x from -1 to 3 the texture
  // coordinate runs from 0 to 2, so the visible part, -1 to 1, gets exactly 0 to 1.
  fill<Vertex>(cover_, {{{-1, -1, 0}, {0, 0}}, {{3, -1, 0}, {2, 0}}, {{-1, 3, 0}, {0, 2}}}, {0, 1, 2},
               GL_STATIC_DRAW);
}

// Runs before the members are destroyed, so the names they hold count as invalid by then and are
// not deleted one by one.
Gpu::~Gpu() { GpuName::forgetAll(); }

void Gpu::draw(const DrawFrame& frame, const Output& output, const Damage* damage) {
  screen_ = output;
  seconds_ = frame.seconds;
  frame_ = &frame;
  places_ = damage ? std::span(damage->places) : std::span<const Rect>();
  fill(triangles_, frame.vertices, frame.indices, GL_STREAM_DRAW);
  const std::size_t passes = damage ? damage->rects.size() : 1;
  for (std::size_t pass = 0; pass < passes; ++pass) {
    damage_ = damage ? std::optional(damage->rects[pass]) : std::nullopt;
    // Restarted so that the same copy in the frame finds the same kept texture in every pass.
    copiesMade_ = 0;
    // The last pass may have ended in a view into a texture. Its target would make drawsInPart
    // false, and the clear below would wipe the whole output.
    view_ = {};
    if (output.size.x > 0) {
      aimAt(output);
      clipToDamage();
      clearTo(colors::black);
    }
    bool skipping = false;
    for (std::size_t i = 0; i < frame.commands.size(); ++i) {
      // Views into textures are whole after the first pass.
      if (const auto* view = std::get_if<BeginView>(&frame.commands[i])) skipping = pass > 0 && view->target;
      // missesDamage looks up the command's rectangle by this index.
      command_ = i;
      if (!skipping) std::visit([this](const auto& step) { run(step); }, frame.commands[i]);
    }
  }
  // places_ and frame_ point into the caller's arguments, so they are dropped before returning.
  damage_.reset();
  places_ = {};
  frame_ = nullptr;
}

void Gpu::present(const RenderTexture& picture) {
  // Comes before the draw binding: framebuffer may bind GL_FRAMEBUFFER, which replaces both the
  // read and the draw target.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer(&picture));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A blit obeys the scissor, which the last command may have left on.
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, picture.width(), picture.height(), 0, 0, picture.width(), picture.height(),
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Divides the colour by its alpha, rounding to the nearest: a channel of 64 at alpha 128 becomes
// (64 * 255 + 64) / 128 = 128.
Bitmap Gpu::readBack(const RenderTexture& texture) {
  Bitmap bitmap(texture.width(), texture.height());
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer(&texture));
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  for (Pixel& pixel : bitmap.pixels) {
    // At alpha 0 there is no colour to recover and the division would fail; at 255 it would change
    // nothing.
    if (pixel.a == 0 || pixel.a == 255) continue;
    // Additive blending can leave a channel above its alpha, which would overflow the byte without
    // the limit.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
    }
  }
  return bitmap;
}

Bitmap Gpu::readWindow(Vec2 size) {
  Bitmap bitmap(int(size.x), int(size.y));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

void Gpu::finish() { glFinish(); }

void Gpu::run(const BeginView& view) {
  // Set before anything is clipped, since drawsInPart reads the view's target.
  view_ = view;
  // Whatever depth and stencil hold is stale now; needDepthAndStencil clears them if a command of
  // this view asks.
  depthCleared_ = hasSolids_ = false;
  // A texture's output keeps the default scale of 1, so its viewport is in its own pixels.
  aimAt(view.target ? Output{view.target.pointer, Vec2(view.target->width(), view.target->height())}
                    : screen_);
  const Rect pixels = scaled(view.viewport);
  glViewport(GLint(pixels.x), GLint(pixels.y), GLsizei(pixels.width), GLsizei(pixels.height));
  clipTo(view.viewport);
  // Comes after clipTo, so the clear stays within the viewport. The screen is cleared opaque,
  // while a texture keeps the alpha asked for.
  if (view.clear) clearTo(view.target ? *view.clear : view.clear->withAlpha(1));
}

// A command beyond the end of places_ has no known rectangle and counts as visible. One that only
// touches the damage along an edge, with no width or height in common, is skipped.
bool Gpu::missesDamage() const {
  if (!drawsInPart() || command_ >= places_.size()) return false;
  const Rect place = places_[command_].intersection(*damage_);
  return place.width <= 0 || place.height <= 0;
}

void Gpu::run(const DrawBatch& batch) {
  const Material* material = batch.material.pointer;
  const bool shapesMask = batch.maskStep != MaskStep::None;
  // Done even if the shape misses the damage: batches inside the mask still test the stencil, and
  // must find this view's zeros there.
  if (shapesMask) needDepthAndStencil();
  if (missesDamage() || !clipTo(batch.clip)) return;
  const Program& program =
      useProgram((batch.texture ? Program::textured : 0u) | (shapesMask ? Program::mask : 0u), material);
  program.set("tint", material ? material->color() : colors::white);
  // Tiling and offset can lead outside 0 to 1, so a material that has the main texture makes it
  // repeat.
  const bool repeats = material && material->textures().contains(mainTexture);
  const bool opaque =
      bind(batch.texture ? *batch.texture.pointer : white_, 0, batch.minified, repeats).opaque;
  setBlend(blendFor(material, opaque, batch.translucent));
  // hasSolids_ also tells that depth was cleared for this view. Without meshes there is nothing to
  // be hidden behind.
  setDepth(batch.depthTest && hasSolids_, false);
  setMask(batch.maskDepth, batch.maskStep);
  glDisable(GL_CULL_FACE);
  clipTo(batch.clip);
  glBindVertexArray(triangles_.layout);
  drawTriangles(batch.firstIndex, batch.indexCount);
}

void Gpu::run(const DrawMesh& draw) {
  // This and the flag come before the early return, so that later batches test against cleared
  // depth even if this mesh is skipped.
  needDepthAndStencil();
  hasSolids_ = true;
  if (missesDamage()) return;
  const Material* material = draw.material.pointer;
  const Texture* texture = material ? material->texture(mainTexture) : nullptr;
  const bool foggy = view_.lighting.fog.a > 0 && view_.eye.w != 0;
  const Program& program = useProgram(
      Program::model | (texture ? Program::textured : 0u) | (foggy ? Program::foggy : 0u), material);
  setLighting(program);
  program.set("tint", material ? draw.tint * material->color() : draw.tint);
  // x is 1 for a recolored mesh and y is 1 for an unlit material; having no material counts as
  // lit.
  program.set("surface", Vec4(draw.recolored, material && !material->isLit(), 0, 0));
  program.set("localToWorld", draw.localToWorld);
  // Leaves out the translation, which affects neither normals nor winding. The inverse transpose
  // keeps normals square to a stretched surface: where x is doubled, a normal's x is halved.
  const glm::mat3 shape(draw.localToWorld);
  // A model that is squashed flat has no inverse.
  program.set("normalToWorld",
              glm::determinant(shape) == 0 ? Mat4(1) : Mat4(glm::transpose(glm::inverse(shape))));
  bind(texture ? *texture : white_, 0, true, true);
  // Passed as faded, a translucent mesh gets Normal unless its material asks for Additive. A solid
  // one ignores the material's blend.
  setBlend(draw.translucent ? blendFor(material, false, true) : Blend::Opaque);
  setDepth(true, !draw.translucent);
  setMask(0, MaskStep::None);
  glEnable(GL_CULL_FACE);
  // A mirrored model, such as one scaled by (-1, 1, 1), has a negative determinant and its
  // triangles wind the other way. Without the swap its outside would be culled.
  glFrontFace(glm::determinant(shape) > 0 ? GL_CW : GL_CCW);
  clipTo(view_.viewport);
  bind(*draw.mesh.pointer);
  const Mesh::Section& section = draw.mesh->sections()[draw.section];
  drawTriangles(section.firstIndex, section.indexCount);
}

void Gpu::run(const ApplyEffect& effect) {
  // A shader can't read the target it writes, so it reads a copy. The copy is made first because
  // that binds textures to the active unit, and could displace one that useProgram binds.
  const RenderTexture& copy = copyOutput();
  const Program& program = useProgram(Program::textured, effect.material.pointer);
  const Rect pixels = scaled(view_.viewport);
  // Replaces the value from useProgram with the viewport's part of the copy: 400 pixels from x =
  // 200 in an output 800 wide give tiling 0.5 and offset 0.25.
  program.set("uvPlace", Vec4(pixels.size() / output_.size, pixels.min() / output_.size));
  program.set("tint", effect.material->color());
  bind(copy, 0, false, false);
  coverView(program);
}

void Gpu::run(const SmoothEdges&) {
  const RenderTexture& copy = copyOutput();
  const Program& program = useProgram(Program::smoothing, nullptr);
  // xy is the size of a pixel in texture coordinates and zw the index of the last pixel: 0.00125
  // and 799 for a width of 800.
  program.set("texel", Vec4(1.f / output_.size, output_.size - 1.f));
  bind(copy, 0, false, false);
  coverView(program);
}

void Gpu::aimAt(const Output& output) {
  output_ = output;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer(output.texture));
}

// Rounds edges and not sizes, so neighbours neither overlap nor part. At scale 1.25, 0 to 3 and 3
// to 5 become 0 to 4 and 4 to 6.
Rect Gpu::scaled(const Rect& rect) const {
  return Rect::between(glm::round(rect.min() * output_.scale), glm::round(rect.max() * output_.scale));
}

bool Gpu::clipTo(const Rect& rect) const {
  Rect pixels = scaled(rect);
  if (drawsInPart()) pixels = pixels.intersection(*damage_);
  toggle(GL_SCISSOR_TEST, pixels != Rect::between({}, output_.size));
  glScissor(GLint(pixels.x), GLint(pixels.y), GLsizei(pixels.width), GLsizei(pixels.height));
  return pixels.width > 0 && pixels.height > 0;
}

// A scissored clear costs the software renderer more than a whole one.
void Gpu::clipToDamage() const {
  const bool part = drawsInPart() && *damage_ != Rect::between({}, output_.size);
  // Otherwise switched off, so a clip left by an earlier command can't cut short the clear or copy
  // that follows.
  toggle(GL_SCISSOR_TEST, part);
  if (part)
    glScissor(GLint(damage_->x), GLint(damage_->y), GLsizei(damage_->width), GLsizei(damage_->height));
}

// Most views are flat and unmasked, and never pay for these buffers.
void Gpu::needDepthAndStencil() {
  if (std::exchange(depthCleared_, true)) return;
  // A texture gets this buffer when first needed and keeps it. aimAt has already made gpu_ and
  // bound its framebuffer, to which the buffer is attached.
  if (output_.texture && !std::exchange(output_.texture->gpu_->hasDepth, true)) {
    const GpuName& buffer = output_.texture->gpu_->depthStencil;
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, GLsizei(output_.size.x),
                          GLsizei(output_.size.y));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffer);
  }
  // Changes the scissor, so callers must set their own clip afterwards.
  clipToDamage();
  // A depth clear obeys the depth mask, which batches leave off.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Drawing in part, only the pixels being drawn are copied, into a copy kept for that place in the frame.
const RenderTexture& Gpu::copyOutput() {
  const glm::ivec2 size = output_.size;
  // Copies are numbered in the order they are made within a pass: the first takes slot 0, the next
  // slot 1.
  if (drawsInPart() && keptCopies_.size() <= copiesMade_) keptCopies_.resize(copiesMade_ + 1);
  std::unique_ptr<RenderTexture>& copy = drawsInPart() ? keptCopies_[copiesMade_++] : copy_;
  if (!copy || copy->width() != size.x || copy->height() != size.y) {
    copy = std::make_unique<RenderTexture>(size.x, size.y);
  }
  // Both are looked up before either is bound, since framebuffer may change the binding itself.
  const GLuint from = framebuffer(output_.texture);
  const GLuint to = framebuffer(copy.get());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  clipToDamage();
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, from);
  return *copy;
}

// Overwrites the viewport with the program's result. The cover's corners are already in clip
// space, hence the identity matrix.
void Gpu::coverView(const Program& program) const {
  program.set("worldToClip", Mat4(1));
  setBlend(Blend::Opaque);
  setDepth(false, false);
  setMask(0, MaskStep::None);
  glDisable(GL_CULL_FACE);
  clipTo(view_.viewport);
  glBindVertexArray(cover_.layout);
  drawTriangles(0, 3);
}

// Programs are kept by features and shader name, so shaders of one name share a program. If a
// shader fails, the plain program is stored in its place: drawing goes on and the error is logged
// once, not at every draw.
const Program& Gpu::useProgram(unsigned features, const Material* material) {
  const Shader* shader = material ? material->shader().get() : nullptr;
  std::unique_ptr<Program>& program = programs_[{features, shader ? shader->name : ""}];
  if (!program && shader) {
    try {
      program = std::make_unique<Program>(features, shader->source);
    } catch (const Error& error) {
      log::error("content/shaders/{}.glsl: {}", shader->name, error.what());
    }
  }
  if (!program) program = std::make_unique<Program>(features, "");
  program->use();
  program->set("worldToClip", view_.worldToClip);
  program->set("uvPlace", placeOf(material, mainTexture));
  if (shader) setProperties(*program, material);
  return *program;
}

void Gpu::setProperties(const Program& program, const Material* material) {
  // Unit 0 is left to the main texture, which the run methods bind themselves; the others count
  // from 1.
  int unit = 0;
  for (const auto& [name, location, type] : program.properties()) {
    if (name == mainTexture) continue;
    if (type == GL_SAMPLER_2D) {
      const Texture* texture = material->texture(name);
      bind(texture ? *texture : white_, ++unit, true, true);
      glUniform1i(location, unit);
      continue;
    }
    Vec4 value = material->getVector(name);
    // The built-in names below override whatever the material holds under them.
    if (name == "_Seconds") value.x = seconds_;
    if (name == "_Drift") value = Vec4(frame_ ? frame_->driftOf(material) : Vec2(), 0, 0);
    if (name == "_Screen") value = Vec4(output_.size, 0, 0);
    // "_Noise_Place" gets the tiling and offset of the slot "_Noise".
    if (name.ends_with(placeSuffix))
      value = placeOf(material, name.substr(0, name.size() - placeSuffix.size()));
    if (type == GL_FLOAT) glUniform1fv(location, 1, &value.x);
    if (type == GL_FLOAT_VEC2) glUniform2fv(location, 1, &value.x);
    if (type == GL_FLOAT_VEC3) glUniform3fv(location, 1, &value.x);
    if (type == GL_FLOAT_VEC4) glUniform4fv(location, 1, &value.x);
  }
}

void Gpu::setLighting(const Program& program) const {
  const Lighting& lighting = view_.lighting;
  program.set("eye", view_.eye);
  program.set("toLight", Vec4(-normalized(lighting.direction), 0));
  program.set("lightColor", lighting.light);
  program.set("shadeColor", lighting.shade);
  program.set("rimColor", lighting.rim);
  program.set("fogColor", lighting.fog);
  // y is one over the depth of the fog: from 10 to 60 gives 0.02. The limit keeps it finite and
  // positive when the ends meet or are reversed.
  program.set("fogRange",
              Vec4(lighting.fogStart, 1 / std::max(lighting.fogEnd - lighting.fogStart, 0.01f), 0, 0));
}

// Leaves the texture bound to the active unit.
GpuTexture& Gpu::prepare(const Texture& texture) {
  // A texture that outlived its context is given new names, and flags that start afresh with them.
  if (!texture.gpu_ || !texture.gpu_->name.valid()) texture.gpu_ = std::make_unique<GpuTexture>();
  GpuTexture& gpu = *texture.gpu_;
  glBindTexture(GL_TEXTURE_2D, gpu.name);
  // The default filter wants mipmaps, and the driver would set memory aside for them.
  if (!gpu.allocated) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  texture.upload(gpu);
  gpu.allocated = true;
  return gpu;
}

// GpuTexture remembers the filter and wrap last set, so the driver is called only when they
// change.
GpuTexture& Gpu::bind(const Texture& texture, int unit, bool minified, bool repeats) {
  glActiveTexture(GL_TEXTURE0 + unit);
  // A camera that sees its own picture would read what it is writing.
  GpuTexture& gpu = prepare(&texture == output_.texture ? white_ : texture);
  minified &= gpu.canMipmap;
  if (minified && !std::exchange(gpu.mipmapped, true)) {
    // Set before generating, so that no smaller levels are made.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, maxMipmapLevel);
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  const GLint filter = minified ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
  if (std::exchange(gpu.filter, filter) != filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    // The renderer makes each program again for a texture that has mipmaps, which this filter never reads.
    if (gpu.mipmapped) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, minified ? maxMipmapLevel : 0);
  }
  const GLint wrap = repeats || texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  if (std::exchange(gpu.wrap, wrap) != wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  }
  return gpu;
}

// A generated name becomes a framebuffer only once bound, so the check is false the first time and
// the colour texture is attached then. May change the framebuffer binding and the active unit's
// texture.
unsigned Gpu::framebuffer(const RenderTexture* texture) {
  if (!texture) return 0;
  const GpuTexture& gpu = prepare(*texture);
  if (!glIsFramebuffer(gpu.framebuffer)) {
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.name, 0);
  }
  return gpu.framebuffer;
}

// Leaves the mesh's vertex array bound for drawing, uploading first if it has no copy in this
// context.
void Gpu::bind(const Mesh& mesh) {
  if (mesh.gpu_ && mesh.gpu_->layout.valid()) return glBindVertexArray(mesh.gpu_->layout);
  mesh.gpu_ = std::make_unique<GpuMesh>();
  fill(*mesh.gpu_, mesh.geometry().vertices, mesh.geometry().indices, GL_STATIC_DRAW);
  setAttribute(3, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
  setAttribute(4, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, rim));
}

}  // namespace mt
