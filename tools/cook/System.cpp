/*
 * Wraps files, child processes and temporary folders so that failures arrive as exceptions, and
 * computes the digest of a string. `runProgram` collects a child's normal and error output through
 * one pipe, and its order of closing, reading and waiting is what keeps it from hanging.
 */
#include "System.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

namespace mt::cook {
namespace {

std::string readUntilClosed(int descriptor) {
  std::string text;
  char buffer[4096];
  for (ssize_t count; (count = read(descriptor, buffer, sizeof buffer)) > 0;) text.append(buffer, count);
  return text;
}

}  // namespace

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
  // Closing flushes the buffer, so a full disk shows up in the check below; the destructor would
  // hide it.
  out.close();
  if (!out) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

std::string digest(std::string_view bytes) {
  // FNV-1a, 128 bits.
  using Wide = unsigned __int128;
  constexpr Wide prime = (Wide{1} << 88) | 0x13b;
  Wide hash = (Wide{0x6c62272e07bb0142} << 64) | 0x62b821756295c58d;
  // The byte must be unsigned, or values over 127 would extend their sign into the hash. The
  // product wraps at 128 bits by design.
  for (unsigned char byte : bytes) hash = (hash ^ byte) * prime;
  return fmt::format("{:016x}{:016x}", uint64_t(hash >> 64), uint64_t(hash));
}

std::string runProgram(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  // The pointers borrow from `arguments`, which must hold at least the program's name.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  int ends[2];
  // Close-on-exec, or a program started by another thread would hold the pipe open.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The copies made by dup2 lack the close-on-exec flag, so the child keeps them while the
  // originals close.
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  pid_t child = 0;
  const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this process holds a write end, the read below would never meet the end of the output.
  close(ends[1]);
  // Reading comes before waiting: a child that fills the pipe would otherwise block, and both
  // would wait forever. If the start failed, nobody holds the write end and this returns at once.
  const std::string printed = readUntilClosed(ends[0]);
  close(ends[0]);
  if (failure) throw std::system_error(failure, std::generic_category(), "cannot start " + arguments[0]);

  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(fmt::format("{} failed: {}", arguments[0], printed));
  }
  return printed;
}

ScratchFolder::ScratchFolder(const fs::path& parent) {
  std::string name = parent / "scratch-XXXXXX";
  // mkdtemp writes the chosen name over the X's in this string, and needs the parent to exist.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

ScratchFolder::~ScratchFolder() {
  // A destructor must not throw, so a folder that cannot be removed is left behind.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace mt::cook
