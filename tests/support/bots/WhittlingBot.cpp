/*
 * Carves prop after prop by stroking the knife down and up until the stick is due to be replaced,
 * then waits for the next one. The shared opening steps leave the knife ready, which the strokes
 * rely on.
 */
#include "support/bots/WhittlingBot.h"

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "minigames/whittling/RDWGameController.h"
#include "minigames/whittling/WhittleWoodController.h"
#include "playtest/VirtualInput.h"

namespace mt {

void openWhittlingKnife(MinigameBot& bot) {
  bot.readDialog();
  bot.until("text \"to open the knife\"");
  bot.press();
  bot.until("text \"past the arrow\"");
  bot.step(2);
}

void strokeKnife(MinigameBot& bot, bool upwards) {
  constexpr float pushTime = 0.7f;  // seconds
  if (bot.points()) {
    const Vec2 low = screen::size() * Vec2(0.7f, 0.2f), high = screen::size() * Vec2(0.7f, 0.85f);
    const Vec2 from = upwards ? low : high, to = upwards ? high : low;
    bot.device == Device::Touch ? bot.dragFinger(from, to) : bot.dragMouse(from, to);
  } else if (bot.device == Device::Keys) {
    bot.holdKey(upwards ? "Up" : "Down");
    bot.wait(pushTime);
    bot.holdKey(upwards ? "Up" : "Down", false);
  } else {
    // Up is negative on this axis, and it must return to 0 or the push would last into the next
    // stroke.
    bot.stick("righty", upwards ? -1 : 1);
    bot.wait(pushTime);
    bot.stick("righty", 0);
  }
}

void playWhittling(MinigameBot& bot) {
  constexpr int mostStrokes = 30;  // for one prop
  openWhittlingKnife(bot);
  const auto& stick = bot.the<WhittleWoodController>();
  while (!stick.gameOver) {
    for (int strokes = 0; !stick.gonnaReset; ++strokes) {
      // Each turn makes two strokes, so a prop gets up to 60 before this error ends an otherwise
      // endless loop.
      if (strokes == mostStrokes)
        throw Error("prop {} does not come out of the wood", stick.lastRandomObj + 1);
      strokeKnife(bot, false);
      strokeKnife(bot, true);
    }
    bot.readUntil([&] { return stick.gameController->displayedObject().active(); });
    // After the last prop no new stick need come, so gameOver ends the wait as well.
    bot.until([&] { return !stick.gonnaReset || stick.gameOver; });
  }
}

}  // namespace mt
