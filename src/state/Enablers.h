#pragma once

#include <string>
#include <vector>

#include "engine/core/Codec.h"
#include "engine/core/Component.h"

namespace mt {

// Decides once, when its object is first active, whether that object stays.
class Enabler : public Component {
 private:
  void onCreate() override;
  virtual bool allows() const = 0;
};

// By platform. An empty PlatformEnable allows all, and PlatformDisable has the last word.
class PlatformEnabler : public Enabler {
 public:
  enum class Platform { PC, PS4, SWITCH, IOS, ANDROID };
  friend EnumNames namesOf(Platform);
  static void describe(Type<PlatformEnabler>& type);

  std::vector<Platform> PlatformDisable, PlatformEnable;

 private:
  bool allows() const override;
};

// The same by saving mode.
class SavingEnabler : public Enabler {
 public:
  enum class Saving { MULTIPLE, SINGLE };
  friend EnumNames namesOf(Saving);
  static void describe(Type<SavingEnabler>& type);

  std::vector<Saving> PlatformDisable, PlatformEnable;

 private:
  bool allows() const override;
};

// For a way back to the hub, once the single save has been there.
class RizodazSaveEnabler : public Enabler {
  bool allows() const override;
};

// For what only developers switch on.
class DebugEnabler : public Enabler {
 public:
  static void describe(Type<DebugEnabler>& type);

  bool debugDisabler = false;  // true keeps the object

 private:
  bool allows() const override { return debugDisabler; }
};

// Once the run has been through a scene.
class ActiveIfSceneVisited : public Enabler {
 public:
  static void describe(Type<ActiveIfSceneVisited>& type);

  std::string SceneToCheck;

 private:
  bool allows() const override;
};

}  // namespace mt
