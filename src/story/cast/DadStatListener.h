#pragma once

#include <string>

#include "engine/core/Codec.h"
#include "engine/core/Component.h"
#include "engine/scene/Resources.h"

namespace mt {

class AudioSource;
class ParticleSystem;
class StoryCharacter;
struct AudioClip;
struct Template;

enum class DadStat { Support, Thirsty, Cool, Sarcasm, Wisdom, DadJoke };
EnumNames namesOf(DadStat);

// Answers its character's points, and the stats that he cares about, with a burst of particles and a sound.
class DadStatListener : public Component {
 public:
  static void describe(Type<DadStatListener>& type);

  // What he likes, what he loves, and two things that he can't stand.
  DadStat DadPoints{}, ZidodPoints{}, MomPoints{}, MommyPoints{};
  Asset<AudioClip> goodSFX, zidodSFX, badSFX;
  Asset<Template> GoodZidodParticles, BadZidodParticles, ThirstyParticles, EggplantParticles;
  Ref<Transform> canvas;  // where the bursts live; the stage's when empty

 private:
  struct Burst {
    Ref<ParticleSystem> system;  // made on first use
    Task run;
  };

  void onCreate() override;

  void DadPointsListener(const std::string& dadName, const std::string& pointType, int points);
  void GetStats(const std::string& stat);
  void CheckDadProfile(DadStat stat);
  void PlayDadPoints(float power);
  void PlayZidodPoints(float power);
  void PlayBad(float power);
  void playSound(const Asset<AudioClip>& clip);
  void fire(Burst& burst, const Asset<Template>& original, float power, float scaleFactor);
  void MoveParticleSystems();
  Sequence PlayParticles(Ref<ParticleSystem> system, float power, float scaleFactor);
  bool IsNormieZazeve() const { return name() == "NormieZazeve"; }

  Ref<AudioSource> source;
  Ref<StoryCharacter> character;
  Burst good_, bad_, thirsty_, eggplant_;
};

}  // namespace mt
