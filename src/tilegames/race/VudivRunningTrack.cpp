/*
 * Registers the track component and its fields for loading, and hides its layout aids whenever it
 * is enabled.
 */
#include "tilegames/race/VudivRunningTrack.h"

#include "engine/Engine.h"

namespace mt {

REGISTER_COMPONENT(VudivRunningTrack);

void TrackNode::describe(Type<TrackNode>& type) {
  type.field("Position", &TrackNode::Position, required).field("heading", &TrackNode::heading);
}

void VudivRunningTrack::describe(Type<VudivRunningTrack>& type) {
  using Self = VudivRunningTrack;
  // Only the nodes must be given; the aids may be left out.
  type.field("NodesGenerated", &Self::NodesGenerated, required)
      .field("TrackList", &Self::TrackList)
      .field("TrackVisEdge", &Self::TrackVisEdge)
      .field("TrackVisNode", &Self::TrackVisNode);
}

void VudivRunningTrack::onEnable() {
  for (const Ref<Object>& aid : {TrackList, TrackVisEdge, TrackVisNode}) {
    // An aid that was not set is skipped.
    if (aid) aid->setActive(false);
  }
}

}  // namespace mt
