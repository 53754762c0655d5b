/*
 * Loads shaders and materials and gives access to a material's values by name. A material file can
 * start from a copy of another and replace only the entries it lists. The setters here take a new
 * stamp when a value really changes, so a stamp that stays the same means they have changed
 * nothing.
 */
#include "engine/render/Material.h"

#include <cctype>

#include "engine/render/DrawFrame.h"

namespace mt {
namespace {

// Finds the word only where it stands alone: "_Seconds" is not found in "_SecondsLeft". The search
// is plain text, so a mention in a shader's comment counts too.
bool mentions(std::string_view source, std::string_view word) {
  const auto isLetter = [&](std::size_t i) {
    // For a word at the very start, at - 1 wraps round to the largest index, which fails this test
    // and so counts as no letter.
    return i < source.size() && (std::isalnum(static_cast<unsigned char>(source[i])) || source[i] == '_');
  };
  for (std::size_t at = source.find(word); at != source.npos; at = source.find(word, at + 1)) {
    if (!isLetter(at - 1) && !isLetter(at + word.size())) return true;
  }
  return false;
}

// Text is read as a colour, a lone number goes into x, and a list fills the components in order.
Vec4 readProperty(const Value& value) {
  if (value.isText()) {
    const auto color = fromValue<Color>(value);
    return {color.r, color.g, color.b, color.a};
  }
  if (!value.isList()) return {value.asFloat(), 0, 0, 0};
  // Checked before the loop, which would otherwise write past the vector's end.
  if (value.asList().size() > 4) value.fail("a property holds at most four numbers");
  Vec4 vector;
  int i = 0;
  for (const Value& number : value.asList()) vector[i++] = number.asFloat();
  return vector;
}

Material::TextureSlot readSlot(const Value& value) {
  // Anything but a map is the image alone, with the slot's default tiling and offset.
  if (!value.isMap()) return {fromValue<Asset<Texture>>(value)};
  value.allowKeys({"image", "tiling", "offset"});
  Material::TextureSlot slot;
  if (const Value* image = value.find("image")) slot.texture = fromValue<Asset<Texture>>(*image);
  if (const Value* tiling = value.find("tiling")) slot.tiling = fromValue<Vec2>(*tiling);
  if (const Value* offset = value.find("offset")) slot.offset = fromValue<Vec2>(*offset);
  return slot;
}

}  // namespace

Asset<Shader> Shader::load(const ResourceFile& file) {
  auto shader = std::make_shared<Shader>();
  shader->source = file.read();
  shader->usesTime = mentions(shader->source, "_Seconds");
  shader->drifts = mentions(shader->source, "_Drift");
  return shader;
}

EnumNames namesOf(Blend) {
  return {{"Normal", Blend::Normal}, {"Additive", Blend::Additive}, {"Opaque", Blend::Opaque}};
}

Asset<Material> Material::load(const ResourceFile& file) {
  const Value source = file.parse();
  source.allowKeys({"like", "shader", "blend", "lit", "properties", "textures"});
  const Value* like = source.find("like");
  // Copied because the asset may be shared, and the changes below must not reach its other users.
  // A null "like" counts as none.
  auto material =
      like && !like->isNull() ? fromValue<Asset<Material>>(*like)->copy() : std::make_shared<Material>();
  if (const Value* shader = source.find("shader")) material->shader_ = fromValue<Asset<Shader>>(*shader);
  if (const Value* blend = source.find("blend")) material->blend_ = fromValue<Blend>(*blend);
  if (const Value* lit = source.find("lit")) material->lit_ = lit->asBool();
  if (const Value* properties = source.find("properties")) {
    // Replaces single entries, so properties inherited from "like" and not named here remain.
    for (const auto& [name, value] : properties->asMap()) material->properties_[name] = readProperty(value);
  }
  if (const Value* textures = source.find("textures")) {
    for (const auto& [name, value] : textures->asMap()) material->textures_[name] = readSlot(value);
  }
  return material;
}

Material::Material() : stamp_(newStamp()) { setColor(colors::white); }

Asset<Material> Material::copy() const {
  auto material = std::make_shared<Material>(*this);
  // The copy constructor took the original's stamp too; without a new one the two could not be
  // told apart once they differ.
  material->stamp_ = newStamp();
  return material;
}

// A property that was never set reads as zeros.
Vec4 Material::getVector(std::string_view property) const {
  const Vec4* value = properties_.find(property);
  return value ? *value : Vec4(0);
}

Color Material::getColor(std::string_view property) const {
  const Vec4 value = getVector(property);
  return {value.r, value.g, value.b, value.a};
}

void Material::setVector(std::string_view property, Vec4 value) {
  // Setting the value it already has keeps the stamp.
  if (std::exchange(properties_[property], value) != value) stamp_ = newStamp();
}

void Material::setColor(std::string_view property, Color color) {
  setVector(property, {color.r, color.g, color.b, color.a});
}

// Null both when the slot is missing and when it holds no texture.
const Texture* Material::texture(std::string_view slot) const {
  const TextureSlot* found = textures_.find(slot);
  return found ? found->texture.get() : nullptr;
}

// Makes the slot if there is none, without a texture.
void Material::setTextureOffset(std::string_view slot, Vec2 offset) {
  if (std::exchange(textures_[slot].offset, offset) != offset) stamp_ = newStamp();
}

}  // namespace mt
