#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace mt {

class Collider;
class MatchText;
class RDWGameController;
class WhittleSFX;
class WhittleWoodController;

// The screen that shows off a finished carving. It also gives the scene its gentle gravity.
class IMadeA : public Component {
 public:
  static void describe(Type<IMadeA>& type);

  // `madeA` picks the caption with the article. The next stick follows by itself.
  Sequence showIMadeAStuff(std::string thingName, bool madeA);
  void hideKnife();

  Ref<RDWGameController> gameController;
  Ref<WhittleWoodController> whittleWoodController;
  Ref<WhittleSFX> whittleSFX;
  std::vector<Ref<Object>> youMadeStuff;
  Ref<MatchText> thingMatchText;
  Ref<Object> youMadeA, youMade;
  std::vector<Ref<Object>> hideStuff;  // the knife first
  Ref<Collider> knifeCollider, woodCollider;

 private:
  void onCreate() override;
  void onUpdate() override;
};

}  // namespace mt
