/*
 * Brings a data folder in line with a plan, making only what has changed. Each output is tied to a
 * digest of its job's inputs; the ledger remembers these keys between runs, and the cache holds
 * results by key. cook sorts out which outputs still match, delivers the rest in parallel, then
 * sweeps stale files and writes the manifest and the ledger, in that order.
 */
#include "Kitchen.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

#include "System.h"

namespace mt::cook {
namespace {

constexpr const char* ledgerName = ".ledger";
constexpr const char* manifestName = "manifest";
// Takes the place of a fingerprint in the ledger, so that isUpToDate turns the folder down until a
// run has ended without errors.
constexpr const char* unfinished = "unfinished";

void inParallel(size_t count, const std::function<void(size_t)>& work) {
  // Each thread takes the next index until none is left. The threads are declared after the
  // counter, so they are joined before it goes away, and the call returns once all work is done.
  // An exception that escaped from work would end the program.
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> threads;
  while (threads.size() < std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency()))) {
    threads.emplace_back([&] {
      for (size_t index; (index = next++) < count;) work(index);
    });
  }
}

}  // namespace

Kitchen::Kitchen(fs::path data, fs::path cache) : data_(std::move(data)), cache_(std::move(cache)) {
  std::ifstream ledger(data_ / ledgerName);
  std::getline(ledger, fingerprint_);
  // The getline takes the rest of the line, so an output's name may contain spaces.
  for (std::string key, output; ledger >> key && std::getline(ledger >> std::ws, output);)
    keys_[output] = key;
}

bool Kitchen::isUpToDate(const std::string& fingerprint) const {
  return fingerprint == fingerprint_ && fs::exists(data_ / manifestName) &&
         std::ranges::all_of(keys_, [&](const auto& entry) { return fs::exists(data_ / entry.first); });
}

Kitchen::Outcome Kitchen::cook(const Plan& plan, const std::string& fingerprint) {
  fs::create_directories(data_);
  fs::create_directories(cache_);

  Keys kept;
  std::vector<std::pair<const Job*, std::string>> pending;
  for (const auto& [output, job] : plan.jobs()) {
    std::string key = digest(job.inputs);
    // For a new output the lookup inserts an empty key, which goes again when keys_ is replaced
    // below.
    if (keys_[output] == key && fs::exists(data_ / output)) {
      kept[output] = key;
    } else {
      pending.emplace_back(&job, key);
    }
  }
  // The ledger vouches for no file that is about to change, in case this run is interrupted.
  keys_ = std::move(kept);
  writeLedger(unfinished);

  Outcome outcome{.errors = plan.errors()};
  std::mutex mutex;
  inParallel(pending.size(), [&](size_t index) {
    const auto& [job, key] = pending[index];
    std::string error;
    bool made = false;
    try {
      made = deliver(*job, key);
    } catch (const SourceError& fault) {
      error = fault.what();
    } catch (const std::exception& fault) {
      error = SourceError(job->source, fault.what()).what();
    }
    const std::lock_guard lock(mutex);
    // A failed output gets no key, so the sweep below treats an older file of that name as stale.
    if (!error.empty()) return outcome.errors.push_back(error);
    keys_[job->output] = key;
    ++(made ? outcome.made : outcome.fromCache);
  });

  removeStaleFiles();
  std::string manifest;
  for (const auto& [output, key] : keys_) manifest += output + '\n';
  writeFile(data_ / manifestName, manifest);
  writeLedger(outcome.errors.empty() ? fingerprint : unfinished);
  return outcome;
}

// Returns whether the file had to be made.
bool Kitchen::deliver(const Job& job, const std::string& key) const {
  const fs::path output = data_ / job.output;
  const fs::path cached = cache_ / (key + output.extension().string());
  const bool missing = !fs::exists(cached);
  if (missing) {
    // The scratch folder is made in the cache, so that the rename stays within one file system.
    const ScratchFolder scratch(cache_);
    const fs::path result = scratch.path() / cached.filename();
    job.make(result);
    fs::rename(result, cached);  // whole or not at all, for other cookers
  }
  fs::create_directories(output.parent_path());
  fs::remove(output);  // a running game keeps the file that it is streaming
  fs::copy_file(cached, output);
  return missing;
}

// Only the cooker's own folders are swept, in case it was pointed at one that holds other things.
void Kitchen::removeStaleFiles() const {
  // The entries are listed in full first, since removing them during the iteration could upset it.
  std::vector<fs::path> entries;
  for (const char* folder : {"Audio", "Image"}) {
    if (!fs::exists(data_ / folder)) continue;
    entries.insert(entries.end(), fs::recursive_directory_iterator(data_ / folder), {});
  }
  std::ranges::reverse(entries);  // a folder comes after what it holds
  for (const fs::path& entry : entries) {
    const bool stale =
        fs::is_directory(entry) ? fs::is_empty(entry) : !keys_.contains(entry.lexically_relative(data_));
    if (stale) fs::remove(entry);
  }
}

void Kitchen::writeLedger(const std::string& fingerprint) const {
  std::string ledger = fingerprint + '\n';
  for (const auto& [output, key] : keys_) ledger += key + ' ' + output + '\n';
  writeFile(data_ / ledgerName, ledger);
}

}  // namespace mt::cook
