/*
 * Keeps a match-three grid in two forms: Fishies owns the fish, and FishAssignedBox points to the
 * one in each box, row by row. SetFishBox and vacate keep a fish's target and its box in step, so
 * adding, swapping and falling all go through them. Once the gaps are filled, judge measures the
 * run through each cell and marks what is caught, leaving the removal to the caller.
 */
#include "minigames/fishing/FishBoard.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Random.h"

namespace mt {
namespace {

constexpr int catchingRun = 3;
constexpr int specialRun = 4;
constexpr int reach = 2;  // cells looked at on either side

}  // namespace

bool FishCell::touches(FishCell other) const {
  // The distances must add up to exactly 1: a diagonal neighbour gives 2 and the cell itself 0.
  return std::abs(col - other.col) + std::abs(row - other.row) == 1;
}

FishBoard::FishBoard(int width, int height, int ordinaryKinds)
    : width_(width),
      height_(height),
      ordinaryKinds_(ordinaryKinds),
      FishAssignedBox(width * height),
      _heightIdx(width) {}

void FishBoard::vacate(const Fish& fish) {
  Fish*& box = FishAssignedBox.at(fish.TargetX + fish.TargetY * width_);
  // The box may already belong to another fish. In swap, the first fish takes over the second's
  // box before the second moves, and a new fish starts with target 0, 0 without being there.
  if (box == &fish) box = nullptr;
}

void FishBoard::SetFishBox(Fish& fish, int col, int row) {
  vacate(fish);
  fish.TargetX = col;
  fish.TargetY = row;
  FishAssignedBox.at(col + row * width_) = &fish;
}

int FishBoard::RandomFishType() const { return random::range(0, ordinaryKinds_); }

Fish& FishBoard::add(FishCell cell, int kind) {
  Fish& fish = *Fishies.emplace_back(std::make_unique<Fish>());
  fish.FishType = kind == anyKind ? RandomFishType() : kind;
  fish.RandOff = random::value();
  fish.RotTime = random::range(0.0f, 10.0f);
  SetFishBox(fish, cell.col, cell.row);
  // The fish must be in its box first, because longestRun reads the board. The limit ends the
  // search when every kind would complete a run. A special fish has a run of 0 and keeps its kind.
  for (int tries = 0; tries < ordinaryKinds_ && longestRun(cell) >= catchingRun; ++tries)
    fish.FishType = CycleFishType(fish.FishType + 1);
  return fish;
}

void FishBoard::remove(const Fish& fish) {
  // Must come before the erase, which destroys the fish.
  vacate(fish);
  std::erase_if(Fishies, [gone = &fish](const auto& other) { return other.get() == gone; });
}

void FishBoard::swap(FishCell first, FishCell second) {
  Fish& picked = at(first);
  Fish& other = at(second);
  SetFishBox(picked, second.col, second.row);
  SetFishBox(other, first.col, first.row);
  picked.State = other.State = FishState::Moving;
}

Fish* FishBoard::nextToFall(int col, int row) const {
  for (int above = row + 1; above < height_; ++above) {
    Fish* fish = GetFishBox(col, above);
    if (fish && !isSpecial(*fish)) return fish;
  }
  return nullptr;
}

std::vector<Fish*> FishBoard::fall() {
  std::vector<Fish*> fallen;
  // Working upwards settles a column in one pass: with rows 0 and 1 empty and fish in 2 and 3, the
  // lower one lands in 0 and the upper one in 1.
  for (int row = 0; row < height_; ++row) {
    for (int col = 0; col < width_; ++col) {
      if (Fish* fish = GetFishBox(col, row) ? nullptr : nextToFall(col, row)) {
        SetFishBox(*fish, col, row);
        fallen.push_back(fish);
      }
      // Rows come in rising order, so the last write is the highest filled one.
      if (GetFishBox(col, row)) _heightIdx[col] = row;
    }
  }
  return fallen;
}

int FishBoard::countAlong(FishCell middle, FishCell step, bool bridgesGaps) const {
  const Fish* own = GetFishBox(middle.col, middle.row);
  if (!own || isSpecial(*own)) return 0;
  int count = 0, longest = 0;
  for (int i = -reach; i <= reach; ++i) {
    const int col = middle.col + i * step.col, row = middle.row + i * step.row;
    // Cells off the board lie only at the ends of the stretch, so skipping them cannot join two
    // runs.
    if (col < 0 || col >= width_ || row < 0 || row >= height_) continue;
    const Fish* fish = GetFishBox(col, row);
    if (fish && fish->FishType == own->FishType) {
      // With bridging, a run of three survives a stranger: AAAxA gives 4, but AxAAA gives 3, as
      // its first A was dropped at the gap.
      longest = std::max(longest, ++count);
    } else if (!bridgesGaps || count < catchingRun) {
      count = 0;
    }
  }
  return longest;
}

int FishBoard::MatchCountRow(int col, int row) const { return countAlong({col, row}, {0, 1}, false); }

// Sideways is the generous direction: three in a line go on counting past a stranger.
int FishBoard::MatchCountCol(int col, int row) const { return countAlong({col, row}, {1, 0}, true); }

int FishBoard::longestRun(FishCell cell) const {
  return std::max(MatchCountCol(cell.col, cell.row), MatchCountRow(cell.col, cell.row));
}

FishCatch FishBoard::judge(FishCell first, FishCell second, bool swapped) {
  FishCatch caught;
  for (int col = 0; col < width_; ++col) {
    for (int row = 0; row < height_; ++row) {
      const int run = longestRun({col, row});
      if (run < catchingRun) continue;
      Fish& fish = at({col, row});
      caught.inRuns.push_back(&fish);
      if (run >= specialRun && fish.cell() == second) caught.makesSpecial = fish.MakeSpecial = true;
    }
  }
  // After the swap the picked fish sits at second. If it is special, it sweeps the whole column
  // for an upright swap and the whole row for a sideways one.
  if (swapped && isSpecial(at(second))) {
    const bool upright = first.col == second.col;
    for (int i = 0; i < (upright ? height_ : width_); ++i)
      caught.inLine.push_back(upright ? GetFishBox(second.col, i) : GetFishBox(i, second.row));
  }
  for (Fish* fish : caught.inRuns) fish->State = FishState::Matched;
  for (Fish* fish : caught.inLine) fish->State = FishState::Matched;
  return caught;
}

}  // namespace mt
