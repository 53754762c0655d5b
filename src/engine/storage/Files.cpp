/*
 * Wraps POSIX file calls so that failures become Errors, and replaces files by way of a synced
 * sibling and a rename. Most steps first ask an injected fault function, which can make them fail
 * as the system would.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/RunState.h"

namespace mt::files {
namespace {

namespace fs = std::filesystem;

RunState<std::function<int(Step, const std::string&)>> faults;

// The default argument is evaluated at the call, so it picks up the errno left by the failed step.
[[noreturn]] void fail(std::string_view action, const std::string& path, int reason = errno) {
  throw Error("cannot {} {}: {}", action, path, std::generic_category().message(reason));
}

// Puts the injected error number in errno, where fail() finds it; 0 means no fault.
bool faulted(Step step, const std::string& path) {
  errno = *faults ? (*faults)(step, path) : 0;
  return errno != 0;
}

class Descriptor {
 public:
  Descriptor(const std::string& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    if (number_ < 0) fail("open", path);
  }
  // A copy would close the same descriptor twice.
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() { ::close(number_); }
  operator int() const { return number_; }

 private:
  int number_;
};

// write() may take only part: if it takes 60 of 100 bytes, the loop goes on with the other 40. An
// interrupted call is repeated.
void writeAll(int file, std::string_view bytes, const std::string& path) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) fail("write", path);
    if (written > 0) bytes.remove_prefix(written);
  }
}

void writeSynced(const std::string& path, std::string_view bytes) {
  if (faulted(Step::Open, path)) fail("open", path);
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  // Written in halves so that an injected Write fault leaves a partial file: of 5 bytes, 2 are
  // there.
  const std::size_t half = bytes.size() / 2;
  writeAll(file, bytes.substr(0, half), path);
  if (faulted(Step::Write, path)) fail("write", path);
  writeAll(file, bytes.substr(half), path);
  if (faulted(Step::Sync, path) || ::fsync(file) != 0) fail("sync", path);
}

void syncFolderOf(const std::string& path) {
  // Made absolute because a bare file name has no parent path.
  const std::string folder = fs::absolute(path).parent_path();
  const Descriptor file(folder, O_RDONLY | O_DIRECTORY);
  // Some file systems cannot sync a folder, and say so with EINVAL.
  if (faulted(Step::SyncFolder, path) || (::fsync(file) != 0 && errno != EINVAL)) fail("sync", folder);
}

}  // namespace

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

std::string read(const std::string& path) {
  const Descriptor file(path, O_RDONLY);
  std::string bytes;
  char chunk[1 << 16];
  // Zero is the end of the file; an interrupted read gives -1 and goes round again.
  while (const ssize_t count = ::read(file, chunk, sizeof chunk)) {
    if (count < 0 && errno != EINTR) fail("read", path);
    if (count > 0) bytes.append(chunk, count);
  }
  return bytes;
}

// A folder that cannot be opened gives an empty list.
std::vector<std::string> list(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code unreadable;
  for (const auto& entry : fs::directory_iterator(folder, unreadable)) {
    if (entry.is_regular_file(unreadable)) names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

void makeFolders(const std::string& path) {
  std::error_code fault;
  fs::create_directories(path, fault);
  if (fault) fail("make", path, fault.value());
}

// The old file stays whole until the rename. The sibling lies in the same folder because a rename
// cannot cross file systems.
void replace(const std::string& path, std::string_view bytes) {
  const std::string sibling = path + ".tmp";
  try {
    writeSynced(sibling, bytes);
    rename(sibling, path);
  } catch (const Error&) {
    ::unlink(sibling.c_str());
    throw;
  }
}

void rename(const std::string& from, const std::string& to) {
  if (faulted(Step::Rename, to) || std::rename(from.c_str(), to.c_str()) != 0) fail("rename", from);
  // The new name is only sure to survive a power loss once its folder is synced.
  syncFolderOf(to);
}

void remove(const std::string& path) {
  // A file that is already gone counts as removed.
  if (faulted(Step::Remove, path) || (::unlink(path.c_str()) != 0 && errno != ENOENT)) fail("remove", path);
}

void injectFaults(std::function<int(Step, const std::string&)> fault) { *faults = std::move(fault); }

}  // namespace mt::files
