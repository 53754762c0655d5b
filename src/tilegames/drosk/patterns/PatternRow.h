#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "tilegames/drosk/patterns/Pattern.h"

namespace mt {

class Object;

// Patterns laid end to end along z, from the origin of their container.
class PatternRow {
 public:
  enum class Heading { MinusZ = -1, PlusZ = 1 };
  struct Placed {
    Ref<Object> object;
    Asset<Pattern> pattern;
  };

  explicit PatternRow(Heading heading = Heading::MinusZ) : sign_(float(heading)) {}

  // Its tiles have their visuals when this returns.
  Object& append(const Asset<Pattern>& pattern, Transform& container);
  // Both give the tiles' visuals back to the pool; clearing also calls in every bullet.
  void remove(std::size_t index);
  void clear();
  void shift(float z);

  const std::vector<Placed>& placed() const { return placed_; }  // oldest first
  float endZ() const;                                            // where the next pattern would begin
  std::vector<Vec3> tilePositions() const;
  Vec3 startPosition() const;  // standing on the object tagged "Start", or at the origin without one

 private:
  float sign_;
  float newPatternStartZ = 0;  // tiles
  std::vector<Placed> placed_;
};

}  // namespace mt
