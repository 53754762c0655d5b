/*
 * Repairs the radio by dragging its parts inside and pressing the power button. Repairer remembers
 * the last spot reached for and whether it is gripping, since a finger can only move while it is
 * down. Each action is therefore a reach, a grip, perhaps a second reach, and a release.
 */
#include "support/bots/RadioBot.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "minigames/radio/RadioHandsController.h"

namespace mt {
namespace {

Vec3 placeOf(const char* name) { return findObject(name)->transform().position(); }

}  // namespace

Repairer::Repairer(MinigameBot& player) : bot(player) {
  bot.readDialog();
  bot.wait(1.1f);
}

// Keys and pad slide the hand along one axis and then the other, in viewport units. A finger that
// is not gripping does nothing yet: the spot is kept, and grip() touches down there.
void Repairer::reachFor(Vec3 place) {
  spot = Vec2(Camera::main()->worldToScreen(place));
  if (!bot.points()) {
    const auto& hand = bot.the<RadioHandsController>();
    const Vec2 goal = Camera::main()->screenToViewport(spot);
    slide(hand.xPosR, goal.x, {"Left", "dpleft"}, {"Right", "dpright"});
    slide(hand.zPosR, goal.y, {"Down", "dpdown"}, {"Up", "dpup"});
  } else if (bot.device == Device::Mouse) {
    bot.point(spot);
  } else if (gripping) {
    bot.holdFinger(spot);
  }
}

// `cursor` is a reference to the game's own value, so the wait sees it move. From 0.4 to 0.6 it
// pushes the rising way until the cursor is past 0.6; a falling one stops at the goal or below.
void Repairer::slide(const float& cursor, float goal, Way falling, Way rising) {
  const bool rises = goal > cursor;
  const Way way = rises ? rising : falling;
  const auto push = [&](bool down) {
    bot.device == Device::Keys ? bot.holdKey(way.key, down) : bot.holdPad(way.button, down);
  };
  push(true);
  bot.until([&] { return (cursor > goal) == rises; }, 5);
  push(false);
}

void Repairer::grip(bool down) {
  gripping = down;
  // Pointers must press at the remembered spot, where hold(true) would use the clear one. A
  // release needs no place, so hold() serves each device.
  if (!down || !bot.points()) {
    bot.hold(down);
  } else {
    bot.device == Device::Touch ? bot.holdFinger(spot) : bot.holdMouse(spot);
  }
  bot.wait(0.3f);
}

void Repairer::pickUp(const char* item) {
  reachFor(placeOf(item));
  grip(true);
}

void Repairer::carry(const char* item, Vec3 to) {
  pickUp(item);
  reachFor(to);
  bot.wait(0.1f);
  grip(false);
}

void Repairer::putIn(const char* item) {
  carry(item, placeOf("Inside") + Vec3(0, 0.045f, 0));  // the middle of the opening
  // Lets the part settle before the hand reaches for the next.
  bot.wait(0.3f);
}

void Repairer::fitAllParts() {
  for (const char* part : {"paper clip", "wire", "gum"}) putIn(part);
}

void Repairer::switchOn() {
  reachFor(placeOf("PowerButton"));
  grip(true);
  grip(false);
}

void playRadio(MinigameBot& bot) {
  Repairer hand(bot);
  hand.fitAllParts();
  hand.switchOn();
  bot.until([&] { return bot.ranked(); });
}

}  // namespace mt
