#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace mt {

class Object;

// Moving: falling in, or swapped. Matched: flying to the hook. Fished: gone at the next clean-up.
enum class FishState { Static, Moving, Matched, Fished };

// Row 0 is at the bottom.
struct FishCell {
  int col = 0, row = 0;
  bool operator==(const FishCell&) const = default;
  bool touches(FishCell other) const;  // side by side, or one above the other
};

// One fish on the board.
struct Fish {
  FishCell cell() const { return {TargetX, TargetY}; }

  Ref<Object> Obj;
  int FishType = 0;
  FishState State = FishState::Moving;
  int TargetX = 0, TargetY = 0;
  float Squeeze = 1;           // a squash that dies away
  float RandOff = 0;           // 0 to 1: how far it wobbles
  float RotTime = 0;           // the wobble's phase
  float TimeSinceMatched = 0;  // seconds
  bool MakeSpecial = false;    // it leaves a special fish behind
};

// What one look at a settled board has caught.
struct FishCatch {
  int points(int combo) const { return 10 * int(inRuns.size() + inLine.size()) * (1 + combo); }
  bool empty() const { return inRuns.empty() && inLine.empty(); }

  std::vector<Fish*> inRuns;
  std::vector<Fish*> inLine;  // swept up by a special fish; one that is also in a run counts twice
  bool makesSpecial = false;
};

// The match-three rules: which fish is where, what falls and what is caught. It needs no scene.
class FishBoard {
 public:
  static constexpr int anyKind = -1;

  FishBoard() = default;
  // The special kinds follow the ordinary ones.
  FishBoard(int width, int height, int ordinaryKinds);

  Fish* GetFishBox(int col, int row) const { return FishAssignedBox.at(col + row * width_); }
  Fish& at(FishCell cell) const { return *GetFishBox(cell.col, cell.row); }  // it must hold one
  const std::vector<std::unique_ptr<Fish>>& fish() const { return Fishies; }
  bool isSpecial(const Fish& fish) const { return fish.FishType >= ordinaryKinds_; }

  // The new fish is of another kind if this one would complete a run.
  Fish& add(FishCell cell, int kind = anyKind);
  void remove(const Fish& fish);
  void swap(FishCell first, FishCell second);
  // Drops fish into the gaps, and returns those that fell. Special fish stay put and are fallen past.
  std::vector<Fish*> fall();
  // The column's highest filled row, as of the last fall.
  int topRow(int col) const { return _heightIdx.at(col); }

  // The run through a cell: over the rows of its column, and over the columns of its row.
  int MatchCountRow(int col, int row) const;
  int MatchCountCol(int col, int row) const;
  // Marks what is caught on a full board. The cells are those of the last selection, and `swapped` says that
  // it has not been judged yet.
  FishCatch judge(FishCell first, FishCell second, bool swapped);

 private:
  void SetFishBox(Fish& fish, int col, int row);
  void vacate(const Fish& fish);
  int RandomFishType() const;
  int CycleFishType(int idx) const { return idx % ordinaryKinds_; }
  int longestRun(FishCell cell) const;
  int countAlong(FishCell middle, FishCell step, bool bridgesGaps) const;
  Fish* nextToFall(int col, int row) const;

  int width_ = 0, height_ = 0, ordinaryKinds_ = 0;
  std::vector<std::unique_ptr<Fish>> Fishies;  // oldest first
  std::vector<Fish*> FishAssignedBox;
  std::vector<int> _heightIdx;
};

}  // namespace mt
