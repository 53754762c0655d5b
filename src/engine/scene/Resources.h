#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Codec.h"

namespace mt {

// An entry of the index.
struct ResourceFile {
  std::string name;   // its path in its folder, without the extension
  std::string path;   // on disk
  std::string label;  // for messages: "content/scenes/Splash.yaml"

  std::string read() const;  // throws Error
  Value parse() const;       // as YAML
};

// The base of everything that is loaded by name. A kind of resource also declares
//   static constexpr std::string_view folder = "materials";  // under content/, or resources::cooked
//   static std::shared_ptr<Material> load(const ResourceFile& file);  // throws Error
// In a folder written "stories/**", sub-folders are no part of the name.
struct Resource {
  virtual ~Resource() = default;
  std::string name;  // empty for one made in code
};

// As a field, it is written as the resource's name. T may be only declared in a header.
template <class T>
using Asset = std::shared_ptr<T>;

namespace resources {

inline constexpr std::string_view cooked = "";

const ResourceFile* locate(std::string_view folder, std::string_view name);
std::vector<std::string> names(std::string_view folder, std::string_view prefix = "");  // sorted
// Drops what nothing else holds. Also runs after every scene load.
void freeUnused();

using Loader = std::shared_ptr<Resource> (*)(const ResourceFile&);
std::shared_ptr<Resource> fetch(const std::type_info& type, std::string_view folder, std::string_view name,
                                Loader loader, bool mustExist);

template <class T>
std::shared_ptr<Resource> loadAs(const ResourceFile& file) {
  return T::load(file);
}

// Null when there is no such resource.
template <class T>
Asset<T> find(std::string_view name) {
  return std::static_pointer_cast<T>(fetch(typeid(T), T::folder, name, loadAs<T>, false));
}

// Throws Error when there is no such resource.
template <class T>
Asset<T> load(std::string_view name) {
  return std::static_pointer_cast<T>(fetch(typeid(T), T::folder, name, loadAs<T>, true));
}

// The cooked files with their extensions, one a line.
const std::string& manifest();

}  // namespace resources

// A file under content/text.
struct TextFile : Resource {
  static constexpr std::string_view folder = "text";
  static std::shared_ptr<TextFile> load(const ResourceFile& file);

  Value parse() const { return Value::parse(text, label); }

  std::string text;
  std::string label;
};

namespace detail {
std::shared_ptr<Resource> readAsset(const Value& value, const std::type_info& type, std::string_view folder,
                                    resources::Loader loader);
}

template <std::derived_from<Resource> T>
struct Codec<std::shared_ptr<T>> {
  static void read(const Value& value, Asset<T>& out, const Resolver&) {
    out = std::static_pointer_cast<T>(detail::readAsset(value, typeid(T), T::folder, resources::loadAs<T>));
  }
  static Value write(const Asset<T>& asset) { return asset ? Value(asset->name) : Value(); }
};

}  // namespace mt
