#include "tilegames/drosk/tiles/FloorHazards.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace mt {

REGISTER_COMPONENT(FireTile);
REGISTER_COMPONENT(Spikes);
REGISTER_COMPONENT(AudioClipRepo);

void FireTile::describe(Type<FireTile>& type) {
  type.inherit<LevelTiles>().field("phaseTime", &FireTile::phaseTime).field("fireOn", &FireTile::fireOn);
}

void FireTile::onStart() {
  Initialize();
  every(phaseTime, phaseTime, [this] { SetFireState(); });
}

void FireTile::SetFireState() {
  fireOn = !fireOn;
  InspectorUpdate();
}

void FireTile::InspectorUpdate() {
  if (myPrefab && fire) fire->object().setActive(fireOn);
}

void Spikes::describe(Type<Spikes>& type) {
  type.inherit<LevelTiles>()
      .field("phaseTime", &Spikes::phaseTime)
      .field("spikeUpY", &Spikes::spikeUpY)
      .field("spikeDownY", &Spikes::spikeDownY)
      .field("spikeMoveUpSpeed", &Spikes::spikeMoveUpSpeed)
      .field("spikeMoveDownSpeed", &Spikes::spikeMoveDownSpeed)
      .field("spikeUp", &Spikes::spikeUp);
}

void Spikes::onStart() {
  Initialize();
  every(phaseTime, phaseTime, [this] { SetSpikeState(); });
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
  const Ref<AudioClipRepo> sounds = AudioClipRepo::instance();
  if (myPrefab && myAudio && sounds) myAudio->playOneShot(spikeUp ? sounds->spikeUp : sounds->spikeDown);
}

void Spikes::onUpdate() {
  if (!spike || spike->localPosition() == restingPlace()) return;
  const float speed = spikeUp ? spikeMoveUpSpeed : spikeMoveDownSpeed;
  spike->setLocalPosition(moveTowards(spike->localPosition(), restingPlace(), speed * time::delta()));
}

void AudioClipRepo::describe(Type<AudioClipRepo>& type) {
  type.field("spikeUp", &AudioClipRepo::spikeUp).field("spikeDown", &AudioClipRepo::spikeDown);
}

}  // namespace mt
