/*
 * Works out where the game reads its content and keeps its saves, from the running executable's
 * own path and the user's environment. A manifest in the shared data tells an installed game from
 * one in its build folder.
 */
#include "app/Locations.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Error.h"

namespace mt {
namespace {

namespace fs = std::filesystem;

fs::path dataHome() {
  const char* chosen = std::getenv("XDG_DATA_HOME");
  // A relative value is passed over, as the XDG specification asks, and HOME decides instead.
  if (chosen && *chosen == '/') return chosen;
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw Error("There is nowhere to keep saves: set HOME or XDG_DATA_HOME");
  return fs::path(home) / ".local/share";
}

}  // namespace

void findDirectories(AppOptions& options) {
  const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path share = (bin / SHARE_FROM_BIN).lexically_normal();
  const bool installed = fs::exists(share / "data/manifest");
  options.contentDir = installed ? share / "content" : fs::path(SOURCE_CONTENT_DIR);
  // With the program in /b/bin and nothing installed, the cooked data is looked for in /b/data.
  options.cookedDir = (installed ? share : bin.parent_path()) / "data";
  options.dataDir = dataHome() / "measure-twice";
  if (!fs::exists(options.contentDir) || !fs::exists(options.cookedDir + "/manifest")) {
    throw Error("The game's content is missing from {}", share.string());
  }
}

}  // namespace mt
