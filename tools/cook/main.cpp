/*
 * Brings the cooked data up to date with its sources. main picks the cache folder and turns an
 * exception into a message and a failing exit code. run compares a fingerprint with what the
 * kitchen knows, and stops there if nothing has changed; otherwise it fills the whole plan first
 * and then has the kitchen cook it.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "Drawings.h"
#include "Effects.h"
#include "Faces.h"
#include "Kitchen.h"
#include "Music.h"
#include "System.h"
#include "Voices.h"

namespace mt::cook {
namespace {

// Changes when a source or the cooker does, without reading any of them.
std::string fingerprint(const Plan& plan) {
  std::vector<fs::path> files = plan.sources(".", "");
  // The link leads to the binary of the running cooker, so rebuilding that counts as a change too.
  files.push_back(fs::read_symlink("/proc/self/exe"));
  std::string facts;
  for (const fs::path& file : files) {
    facts += fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                         fs::last_write_time(file).time_since_epoch().count());
  }
  return digest(facts);
}

void planEverything(Plan& plan) {
  planMusic(plan);
  planEffects(plan);
  planVoices(plan);
  Drawings drawings(plan);
  planFaces(plan, drawings);
  drawings.planFiles();
}

int run(const fs::path& content, const fs::path& data, const fs::path& cache) {
  Plan plan(content);
  Kitchen kitchen(data, cache);
  // Taken before planning starts, so a source edited during the cooking gives another fingerprint
  // next time.
  const std::string sources = fingerprint(plan);
  if (kitchen.isUpToDate(sources)) return EXIT_SUCCESS;

  planEverything(plan);
  const Kitchen::Outcome outcome = kitchen.cook(plan, sources);
  for (const std::string& error : outcome.errors) fmt::print(stderr, "{}\n", error);
  if (outcome.made + outcome.fromCache > 0) {
    fmt::print("cook: {} made, {} from the cache\n", outcome.made, outcome.fromCache);
  }
  return outcome.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace mt::cook

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: cook CONTENT DATA CACHE\nMT_COOK_CACHE, if set, replaces CACHE.\n");
    return EXIT_FAILURE;
  }
  try {
    const char* sharedCache = std::getenv("MT_COOK_CACHE");
    // A variable that is set but empty counts as unset.
    return mt::cook::run(argv[1], argv[2], sharedCache && *sharedCache ? sharedCache : argv[3]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "cook: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
