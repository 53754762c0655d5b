#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace mt {

class AudioSource;
class MatchText;
class Text;
class WhittleSFX;
class WhittleWoodController;

// The whittling game's opening, its count of things made, and which way it ends.
class RDWGameController : public Component {
 public:
  static void describe(Type<RDWGameController>& type);

  void SetExitToMenu() { exitToMenu = true; }
  void updateCounter();
  // Shows or hides the present carving under its name.
  void youMadeA(bool onOff, const std::string& nameOfWoodObj);
  Object& displayedObject() const;

  Ref<WhittleSFX> whittleSFX;
  Ref<WhittleWoodController> whittleWoodController;
  std::vector<Ref<Object>> youMadeStuff;
  std::vector<Ref<Object>> currentObj;  // each carving, on display
  Ref<Text> youMadeText;
  Ref<MatchText> totalNumMatchText;
  Ref<Object> bannerKnifeThatStick;
  Ref<Object> knifeObj;
  Ref<AudioSource> announcer;

  bool knifeAvailable = false;  // it may be opened
  int totalMadeInt = 0;
  bool exitToMenu = false;

 private:
  void onStart() override { start(intro()); }
  Sequence intro();
};

}  // namespace mt
