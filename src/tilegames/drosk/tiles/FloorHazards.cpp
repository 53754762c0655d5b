/*
 * Runs floor hazards that change state on a timer. PhasedTile keeps the beat and calls
 * switchPhase, which flips the state in the derived tile: fire is shown or hidden at once, while
 * spikes only change their goal and then glide there over the next frames. InspectorUpdate puts a
 * newly taken visual straight into the current state.
 */
#include "tilegames/drosk/tiles/FloorHazards.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace mt {

REGISTER_COMPONENT(FireTile);
REGISTER_COMPONENT(Spikes);
REGISTER_COMPONENT(AudioClipRepo);

void PhasedTile::describe(Type<PhasedTile>& type) {
  type.inherit<LevelTiles>().field("phaseTime", &PhasedTile::phaseTime);
}

void PhasedTile::onUpdate() {
  timeInPhase_ += time::delta();
  if (timeInPhase_ < phaseTime) return;
  // Subtracting keeps the overshoot, so the beat doesn't drift: with a phase of 2 seconds, a
  // switch at 2.03 leaves 0.03 for the next. At most one switch happens in a frame.
  timeInPhase_ -= phaseTime;
  switchPhase();
}

void FireTile::describe(Type<FireTile>& type) {
  type.inherit<PhasedTile>().field("fireOn", &FireTile::fireOn);
}

void FireTile::SetFireState() {
  fireOn = !fireOn;
  InspectorUpdate();
}

void FireTile::InspectorUpdate() {
  if (fire) fire->object().setActive(fireOn);
}

void Spikes::describe(Type<Spikes>& type) {
  type.inherit<PhasedTile>()
      .field("spikeUpY", &Spikes::spikeUpY)
      .field("spikeDownY", &Spikes::spikeDownY)
      .field("spikeMoveUpSpeed", &Spikes::spikeMoveUpSpeed)
      .field("spikeMoveDownSpeed", &Spikes::spikeMoveDownSpeed)
      .field("spikeUp", &Spikes::spikeUp);
}

void Spikes::collectParts() {
  spike = part("Spikes");
  myAudio = object().getInChildren<AudioSource>();
}

void Spikes::InspectorUpdate() {
  if (spike) spike->setLocalPosition(restingPlace());
}

void Spikes::SetSpikeState() {
  spikeUp = !spikeUp;
  // Without the shared sounds or an audio source, the spikes move silently.
  const Ref<AudioClipRepo> sounds = AudioClipRepo::instance();
  if (myAudio && sounds) myAudio->playOneShot(spikeUp ? sounds->spikeUp : sounds->spikeDown);
}

void Spikes::onUpdate() {
  // The phase goes first, so that spikes begin to move in the very frame that switches them.
  PhasedTile::onUpdate();
  ChangeSpikeState();
}

void Spikes::ChangeSpikeState() {
  // The exact comparison works because moveTowards ends on its goal instead of passing it. By
  // default the 2 units take about 0.13 seconds up and 0.2 down.
  if (!spike || spike->localPosition() == restingPlace()) return;
  const float speed = spikeUp ? spikeMoveUpSpeed : spikeMoveDownSpeed;
  spike->setLocalPosition(moveTowards(spike->localPosition(), restingPlace(), speed * time::delta()));
}

void AudioClipRepo::describe(Type<AudioClipRepo>& type) {
  type.field("spikeUp", &AudioClipRepo::spikeUp).field("spikeDown", &AudioClipRepo::spikeDown);
}

}  // namespace mt
