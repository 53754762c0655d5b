#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace mt {

// The loop that the runners follow: after the last node comes the first.
class VudivRunningTrack : public Component {
 public:
  struct TrackNode {
    static void describe(Type<TrackNode>& type);
    Quat Rotation() const { return angleAxis(heading, axis::up); }

    Vec3 Position;
    float heading = 0;  // degrees clockwise from z
  };

  static void describe(Type<VudivRunningTrack>& type);

  std::vector<TrackNode> NodesGenerated;
  // Aids for laying it out. Disable this component to see them.
  Ref<Object> TrackList, TrackVisEdge, TrackVisNode;

 private:
  void onEnable() override;
};

using TrackNode = VudivRunningTrack::TrackNode;

}  // namespace mt
