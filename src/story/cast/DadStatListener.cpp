/*
 * Turns point and stat events into particle bursts with a sound. Point events go through
 * DadPointsListener, which matches the name and scales the power; stat events go through GetStats
 * and CheckDadProfile, which compare the stat with the four preferences and use full power. Both
 * paths end in the Play methods, which call fire once for each kind of particle. Each kind keeps
 * one system, made on first use and used again after that.
 */
#include "story/cast/DadStatListener.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Strings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "narrative/stage/StoryCharacter.h"
#include "narrative/stage/StoryStage.h"
#include "story/commands/PointCommands.h"

namespace mt {
namespace {

// 10 points give a power of 0.5, and 20 or more give the full 1.
constexpr float powerPerPoint = 0.05f;
constexpr float burstTime = 2;         // seconds
constexpr float sharedPower = 0.75f;   // of each burst, where three go off together
constexpr float garnishScale = 0.75f;  // of the two that go with the hearts

}  // namespace

REGISTER_COMPONENT(DadStatListener);

EnumNames namesOf(DadStat) {
  return {{"Support", DadStat::Support}, {"Thirsty", DadStat::Thirsty}, {"Cool", DadStat::Cool},
          {"Sarcasm", DadStat::Sarcasm}, {"Wisdom", DadStat::Wisdom},   {"DadJoke", DadStat::DadJoke}};
}

void DadStatListener::describe(Type<DadStatListener>& type) {
  using Self = DadStatListener;
  type.field("DadPoints", &Self::DadPoints)
      .field("ZidodPoints", &Self::ZidodPoints)
      .field("MomPoints", &Self::MomPoints)
      .field("MommyPoints", &Self::MommyPoints)
      .field("goodSFX", &Self::goodSFX)
      .field("zidodSFX", &Self::zidodSFX)
      .field("badSFX", &Self::badSFX)
      .field("GoodZidodParticles", &Self::GoodZidodParticles, required)
      .field("BadZidodParticles", &Self::BadZidodParticles, required)
      .field("ThirstyParticles", &Self::ThirstyParticles, required)
      .field("EggplantParticles", &Self::EggplantParticles, required)
      .field("canvas", &Self::canvas);
}

void DadStatListener::onCreate() {
  source = object().get<AudioSource>();
  character = object().get<StoryCharacter>();
  for (auto* event : DadPointsCommand::events())
    keep(event->subscribe(this, &DadStatListener::DadPointsListener));
  keep(EmitDadStat::DadStatEvent.subscribe(this, &DadStatListener::GetStats));
}

void DadStatListener::DadPointsListener(const std::string& dadName, const std::string& pointType,
                                        int points) {
  // MoveParticleSystems reads the portrait's position, so a burst needs one.
  if (!character->portraitImage) return log::info("Dad point FX can't play cause the portrait wasn't set");
  // NormieZazeve also answers to points given to Zazeve.
  if (dadName != name() && !(IsNormieZazeve() && dadName == "Zazeve")) return;
  // The sign is dropped, as pointType alone picks the burst: -10 and 10 points both give 0.5.
  const float power = clamp01(float(std::abs(points)) * powerPerPoint);
  if (pointType == "Dad") PlayDadPoints(power);
  if (pointType == "Zidod") PlayZidodPoints(power);
  if (pointType == "Bad" || pointType == "Baddy") PlayBad(power);
}

void DadStatListener::GetStats(const std::string& stat) {
  if (!character->position || contains(character->position->name, "OS")) return;
  const EnumNames names = namesOf(DadStat{});
  const auto found = std::ranges::find(names, stat, &EnumName::name);
  // A stat whose name is not in namesOf is ignored.
  if (found != names.end()) CheckDadProfile(DadStat(found->value));
}

void DadStatListener::CheckDadProfile(DadStat stat) {
  // Dislikes are tested first, so they win when a stat is also liked or loved. A preference that
  // was never set holds Support, the first value, and matches it.
  if (stat == MomPoints || stat == MommyPoints) return PlayBad(1);
  if (stat == ZidodPoints) return PlayZidodPoints(1);
  if (stat == DadPoints) PlayDadPoints(1);
}

void DadStatListener::PlayDadPoints(float power) {
  fire(good_, GoodZidodParticles, power, 1);
  playSound(goodSFX);
}

void DadStatListener::PlayZidodPoints(float power) {
  fire(good_, GoodZidodParticles, sharedPower * power, 1);
  fire(thirsty_, ThirstyParticles, sharedPower * power, garnishScale);
  fire(eggplant_, EggplantParticles, sharedPower * power, garnishScale);
  log::info("Eggplant Particles played!");
  playSound(zidodSFX);
}

void DadStatListener::PlayBad(float power) {
  // A stronger burst is also larger: power 0.5 gives a factor of 1, and power 1 gives 1.25.
  fire(bad_, BadZidodParticles, power, power * 0.5f + 0.75f);
  playSound(badSFX);
}

// His other self hears the same event, and makes the sound for both.
void DadStatListener::playSound(const Asset<AudioClip>& clip) {
  if (!IsNormieZazeve()) source->playOneShot(clip);
}

void DadStatListener::fire(Burst& burst, const Asset<Template>& original, float power, float scaleFactor) {
  if (!canvas) canvas = findFirst<StoryStage>()->transform();
  if (!burst.system) burst.system = instantiate(original, canvas.get()).get<ParticleSystem>();
  // Comes after the instantiate, so that a new system is placed too. Bursts that are still running
  // move along with it.
  MoveParticleSystems();
  burst.run.stop();  // or it would end this burst early
  burst.run = start(PlayParticles(burst.system, power, scaleFactor));
}

void DadStatListener::MoveParticleSystems() {
  log::info("Moving Particles");
  // Only x and z follow the portrait; the height in the canvas is fixed at 0.
  const Vec3 portrait = canvas->toLocal(character->portraitImage->transform().position());
  for (const Burst* burst : {&good_, &bad_, &thirsty_, &eggplant_}) {
    if (burst->system) burst->system->transform().setLocalPosition({portrait.x, 0, portrait.z});
  }
}

Sequence DadStatListener::PlayParticles(Ref<ParticleSystem> system, float power, float scaleFactor) {
  co_await endOfFrame();
  // Power 1 gives a rate between 22.5 and 45, and power 0 still gives 2.5 to 5.
  const float mostPerSecond = (4 * power + 0.5f) * 10;
  system->rate = {mostPerSecond / 2, mostPerSecond};
  // A factor of 1 becomes a scale of 2.25, and garnishScale becomes 1.875.
  system->transform().setLocalScale(Vec3(scaleFactor * 1.5f + 0.75f));
  // A run that fire stopped early leaves its object active, so switching it on alone would change
  // nothing. Going off first makes it start anew.
  system->object().setActive(false);
  system->object().setActive(true);
  co_await seconds(burstTime);
  co_await endOfFrame();
  system->object().setActive(false);
}

}  // namespace mt
