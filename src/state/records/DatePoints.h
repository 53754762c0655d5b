#pragma once

#include <string>

namespace mt {

// One dad's answers and points, within one date or summed over a run.
struct DatePoints {
  static std::string savedName() { return "DatePoints"; }
  static void describe(auto& type) {
    type.field("DadName", &DatePoints::DadName)
        .field("dadPoints", &DatePoints::dadPoints)
        .field("zidodPoints", &DatePoints::zidodPoints)
        .field("badPoints", &DatePoints::badPoints)
        .field("baddyPoints", &DatePoints::baddyPoints)
        .field("nadPoints", &DatePoints::nadPoints)
        .field("totalDad", &DatePoints::totalDad)
        .field("totalZidod", &DatePoints::totalZidod)
        .field("totalMin", &DatePoints::totalMin)
        .field("totalMax", &DatePoints::totalMax);
  }

  int GetTotalTally() const { return dadPoints + zidodPoints + badPoints + baddyPoints + nadPoints; }
  int GetDateTotal() const { return totalDad + totalZidod; }
  // 0 at totalMin and 1 at totalMax; not clamped. An empty range gives 1.
  float GetDateTotalPercent() const;

  void Add(const DatePoints& otherPoints);
  void Remove(const DatePoints& otherPoints);

  std::string ToString() const;
  void DebugString() const;

  bool operator==(const DatePoints&) const = default;

  std::string DadName;
  // How many answers were of each kind.
  int dadPoints = 0;
  int zidodPoints = 0;
  int badPoints = 0;
  int baddyPoints = 0;
  int nadPoints = 0;
  // What they were worth.
  int totalDad = 0;    // "Dad" less "Bad"
  int totalZidod = 0;  // "Zidod" less "Baddy"
  int totalMin = 0;
  int totalMax = 0;
};

}  // namespace mt
