// The small parts of the hub's pages. Only the scene uses them, so they have no header.

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace mt {
namespace {

// Changes one of three headlines every few seconds.
struct TrendingBox : Component {
  static constexpr std::array headlines{"Burgers",
                                        "Being a Dad",
                                        "Puns",
                                        "Ned Pruitt",
                                        "Hal Mercer",
                                        "Tan Pants",
                                        "Rook Tallow",
                                        "Golfing",
                                        "Frolfing",
                                        "Building Things",
                                        "World War Z",
                                        "NCIS",
                                        "What is Pilar cooking?"};
  static constexpr float firstChange = 2, interval = 3;  // seconds

  static void describe(Type<TrendingBox>& type) {
    type.field("headline1", &TrendingBox::headline1, required)
        .field("headline2", &TrendingBox::headline2, required)
        .field("headline3", &TrendingBox::headline3, required);
  }

  void onStart() override {
    every(firstChange, interval, [this] { LaunchProjectile(); });
  }

  // A topic already on show is not dealt again, or the box would read "NCIS, NCIS".
  void LaunchProjectile() {
    const std::array slots{headline1, headline2, headline3};
    std::vector<std::string_view> fresh;
    for (const char* topic : headlines) {
      if (std::ranges::none_of(slots, [&](const Ref<Text>& shown) { return shown->text == topic; }))
        fresh.push_back(topic);
    }
    random::pick(slots)->text = random::pick(fresh);
  }

  Ref<Text> headline1, headline2, headline3;
};
REGISTER_COMPONENT(TrendingBox);

// A link that leads nowhere.
struct RizOdazLink : Component {
  static void describe(Type<RizOdazLink>& type) { type.method("OnClick", &RizOdazLink::OnClick); }

  void OnClick() { log::info("Hello"); }
};
REGISTER_COMPONENT(RizOdazLink);

// Names the parts of a profile page; it does nothing itself.
struct RizodazProfile : Component {
  static void describe(Type<RizodazProfile>& type) {
    using Self = RizodazProfile;
    type.field("profilePic", &Self::profilePic).field("aboutSection", &Self::aboutSection);
    type.field("profileName", &Self::profileName).field("timeline", &Self::timeline);
  }

  Ref<Object> profilePic, aboutSection, profileName, timeline;
};
REGISTER_COMPONENT(RizodazProfile);

}  // namespace
}  // namespace mt
