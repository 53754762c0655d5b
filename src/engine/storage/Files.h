#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Failures throw Error with the path and the system's reason.
namespace mt::files {

bool exists(const std::string& path);
std::string read(const std::string& path);
// The names of the plain files directly in a folder, sorted; none when it is missing.
std::vector<std::string> list(const std::string& folder);
void makeFolders(const std::string& path);

// Writes a sibling, syncs it, renames it and syncs the folder: the file is always the old one or the new one.
void replace(const std::string& path, std::string_view bytes);
void rename(const std::string& from, const std::string& to);
void remove(const std::string& path);  // a missing file is fine

// For tests: asked before each step that changes the disk; an errno other than 0 fails that step (a failed
// Write leaves half the bytes). It may also end the process. Lasts until the application ends or it is
// cleared.
enum class Step { Open, Write, Sync, Rename, SyncFolder, Remove };
void injectFaults(std::function<int(Step step, const std::string& path)> fault);

}  // namespace mt::files
