#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace mt {

// Draws a lit model. Its colour multiplies the model's own.
class MeshRenderer : public Renderer {
 public:
  static void describe(Type<MeshRenderer>& type);

  // Throws Error when the model has no such part.
  void setPartColor(const std::string& part, Color partColor);

  void drawSolid(DrawList& list) override;
  void draw(DrawList& list, const Camera* camera) override;

  Asset<Mesh> model;
  OrderedMap<Color> parts;  // in place of the named parts' own colours

 private:
  void onCreate() override;
  void checkPart(const std::string& part) const;
  void addSections(DrawList& list, bool translucent) const;
  Value shapes() const { return shapes_; }
  void setShapes(const Value& shapes);

  Value shapes_;
};

// Colours that part in every model, at or below the object, that has one.
void paintPart(const Object& root, const std::string& part, Color color);

}  // namespace mt
