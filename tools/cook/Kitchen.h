#pragma once

#include "Plan.h"

namespace mt::cook {

// Keeps the data folder in step with a plan, making only what neither it nor the cache holds.
class Kitchen {
 public:
  // Several cookers may share one cache at the same time.
  Kitchen(fs::path data, fs::path cache);

  // Whether the last run succeeded with this fingerprint of the sources, and its files are all still there.
  bool isUpToDate(const std::string& fingerprint) const;

  struct Outcome {
    int made = 0, fromCache = 0;
    std::vector<std::string> errors;
  };
  Outcome cook(const Plan& plan, const std::string& fingerprint);

 private:
  using Keys = std::map<std::string, std::string>;  // cooked file to the digest of its inputs

  bool deliver(const Job& job, const std::string& key) const;
  void removeStaleFiles() const;
  void writeLedger(const std::string& fingerprint) const;

  fs::path data_, cache_;
  std::string fingerprint_;
  Keys keys_;
};

}  // namespace mt::cook
