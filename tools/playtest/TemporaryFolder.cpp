/*
 * Makes a folder of its own for temporary files and removes it with the object.
 */
#include "playtest/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/Error.h"

namespace mt {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "measure-twice-XXXXXX") {
  // mkdtemp writes the final name into path_ itself.
  if (!mkdtemp(path_.data())) throw Error("cannot make {}", path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // With an error code it does not throw for a failed removal.
  fs::remove_all(path_, ignored);
}

void TemporaryFolder::write(const fs::path& file, std::string_view bytes) const {
  const fs::path whole = *this / file;
  fs::create_directories(whole.parent_path());
  // Flushed before the test, so that a late failure shows.
  if (!(std::ofstream(whole, std::ios::binary) << bytes << std::flush))
    throw Error("cannot write {}", whole.string());
}

}  // namespace mt
