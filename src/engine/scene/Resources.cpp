/*
 * Finds resources by folder and name and shares the loaded ones. The first request for a folder
 * builds an index of it, from the manifest for cooked files and from the disk for content; fetch
 * looks a name up there, runs the loader and caches the result by type and name. Indexes, manifest
 * and cache live in one run state, so files added after a folder is indexed stay unseen until that
 * is reset.
 */
#include "engine/scene/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/core/Strings.h"
#include "engine/core/Type.h"
#include "engine/scene/Application.h"
#include "engine/storage/Files.h"

namespace mt {
namespace {

namespace fs = std::filesystem;
using Index = std::map<std::string, ResourceFile, std::less<>>;

constexpr std::string_view anyDepth = "/**";

struct Library {
  std::map<std::string, Index, std::less<>> indexes;
  // A null entry is a resource whose loader is still running.
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Resource>> loaded;
  std::optional<std::string> manifest;
};
RunState<Library> library;

// Searching for either character keeps a dot in a folder's name from counting: "ui/icon.png" gives
// "ui/icon", while "v1.2/icon" stays whole.
std::string withoutExtension(const std::string& path) {
  const auto dot = path.find_last_of("./");
  return dot != path.npos && path[dot] == '.' ? path.substr(0, dot) : path;
}

Index indexCooked() {
  Index index;
  for (const std::string& line : split(resources::manifest(), "\n")) {
    const std::string name = withoutExtension(line);
    if (!line.empty()) index[name] = {name, app::options().cookedDir + "/" + line, line};
  }
  return index;
}

// Hidden files, and what editors and merges leave beside a file. They would take its place.
bool isLeftover(const fs::path& path) {
  const std::string name = path.filename();
  return name.starts_with('.') || name.starts_with('#') || name.ends_with('~') || name.ends_with(".orig") ||
         name.ends_with(".bak");
}

// Of files that differ only in extension, the last in the alphabet is the resource.
Index indexContent(std::string_view folder) {
  // Both forms search subfolders; the ending only changes the names. The file enemies/bat.txt is
  // "bat" with it and "enemies/bat" without.
  const bool flat = folder.ends_with(anyDepth);
  if (flat) folder.remove_suffix(anyDepth.size());
  const fs::path root = fs::path(app::options().contentDir) / folder;
  std::vector<fs::path> paths;
  // With an error code, a root that cannot be opened gives no entries instead of throwing, and so
  // an empty index.
  std::error_code missing;
  for (const auto& entry : fs::recursive_directory_iterator(root, missing)) {
    if (entry.is_regular_file() && !isLeftover(entry.path())) paths.push_back(entry.path());
  }
  // Directory order is unspecified; sorting settles which file wins a shared name, as later ones
  // overwrite earlier ones below.
  std::ranges::sort(paths);

  Index index;
  for (const fs::path& path : paths) {
    const std::string relative = path.lexically_relative(root).generic_string();
    const std::string name = flat ? path.stem().string() : withoutExtension(relative);
    const ResourceFile file{name, path.string(), fmt::format("content/{}/{}", folder, relative)};
    if (flat && index.contains(name)) log::error("{}:1: {} has the same name", file.label, index[name].label);
    index[name] = file;
  }
  return index;
}

// Adding another folder to the map leaves references to this index valid, which the pointers from
// locate rely on.
const Index& indexOf(std::string_view folder) {
  auto found = library->indexes.find(folder);
  if (found == library->indexes.end()) {
    found =
        library->indexes.emplace(folder, folder == resources::cooked ? indexCooked() : indexContent(folder))
            .first;
  }
  return found->second;
}

}  // namespace

std::string ResourceFile::read() const { return files::read(path); }
Value ResourceFile::parse() const { return Value::parse(read(), label); }

std::shared_ptr<TextFile> TextFile::load(const ResourceFile& file) {
  auto loaded = std::make_shared<TextFile>();
  loaded->text = file.read();
  loaded->label = file.label;
  return loaded;
}

namespace resources {

// Read at most once. A missing file counts as an empty manifest, so there are then no cooked
// resources.
const std::string& manifest() {
  if (!library->manifest) {
    const std::string path = app::options().cookedDir + "/manifest";
    library->manifest = files::exists(path) ? files::read(path) : "";
  }
  return *library->manifest;
}

const ResourceFile* locate(std::string_view folder, std::string_view name) {
  const Index& index = indexOf(folder);
  const auto found = index.find(name);
  return found == index.end() ? nullptr : &found->second;
}

std::vector<std::string> names(std::string_view folder, std::string_view prefix) {
  const Index& index = indexOf(folder);
  std::vector<std::string> names;
  // Names are sorted, so those with the prefix stand together and the loop can stop at the first
  // without it. An empty prefix gives them all.
  for (auto entry = index.lower_bound(prefix); entry != index.end() && entry->first.starts_with(prefix);
       ++entry) {
    names.push_back(entry->first);
  }
  return names;
}

std::shared_ptr<Resource> fetch(const std::type_info& type, std::string_view folder, std::string_view name,
                                Loader loader, bool mustExist) {
  const std::pair key{std::type_index(type), std::string(name)};
  if (const auto cached = library->loaded.find(key); cached != library->loaded.end()) {
    if (!cached->second) throw Error("the {} \"{}\" is made of itself", typeName(type), name);
    return cached->second;
  }
  const ResourceFile* file = locate(folder, name);
  // An optional miss is not cached.
  if (!file && !mustExist) return nullptr;
  if (!file) throw Error("{}", unknownName(typeName(type), name, names(folder)));

  // If the loader of A fetches B and that fetches A again, the inner call finds this null and
  // throws instead of recursing forever.
  library->loaded[key] = nullptr;  // marks it as being loaded
  try {
    std::shared_ptr<Resource> resource = loader(*file);
    resource->name = name;
    return library->loaded[key] = resource;
  } catch (...) {
    // Without this the mark would stay, and a later try would wrongly report a resource made of
    // itself.
    library->loaded.erase(key);
    throw;
  }
}

// A count of 1 means that only the cache holds the resource. Entries still being loaded are null,
// count 0 and stay.
void freeUnused() {
  // Again and again: one resource may be the last holder of another.
  while (std::erase_if(library->loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) >
         0) {
  }
}

}  // namespace resources

std::shared_ptr<Resource> detail::readAsset(const Value& value, const std::type_info& type,
                                            std::string_view folder, resources::Loader loader) {
  // Null or empty text means no asset and is no error; any other name must exist.
  if (value.isNull() || value.asText().empty()) return nullptr;
  try {
    return resources::fetch(type, folder, value.asText(), loader, true);
  } catch (const ContentError&) {
    throw;
  } catch (const Error& error) {
    value.fail(error.what());
  }
}

}  // namespace mt
