/*
 * Repairs the gargoyle by lifting each of three pieces, turning it to face the player and trying
 * it. awaitRepair must come first, since it returns only when the game has started. liftPiece then
 * has to succeed before offerPiece, which turns the piece in hand.
 */
#include "support/bots/GargoyleBot.h"

#include "engine/render/Camera.h"
#include "tilegames/gargoyle/GargManager.h"
#include "tilegames/gargoyle/GargMover.h"
#include "tilegames/gargoyle/GargPiece.h"

namespace mt {
namespace {

void nudge(MinigameBot& bot, const char* key, const char* button) {
  bot.device == Device::Keys ? bot.key(key) : bot.pad(button);
  bot.wait(0.3f);
}

}  // namespace

GargManager& awaitRepair(MinigameBot& bot) {
  bot.readDialog();
  GargManager& game = bot.the<GargManager>();
  bot.until("text \"FIX THAT GARG!!\"", 1);
  bot.until([&] { return game.gamestart; }, 4);
  return game;
}

void liftPiece(MinigameBot& bot, GargPiece& piece) {
  if (bot.points()) {
    const Vec2 spot(Camera::main()->worldToScreen(piece.transform().position()));
    bot.device == Device::Touch ? bot.tap(spot) : bot.click(spot);
  } else {
    // Three nudges are enough to go round the three pieces. If the selection still misses, the
    // check of `selected` below throws.
    for (int i = 0; i < 3 && bot.the<GargMover>().GotPiece != &piece.object(); ++i)
      nudge(bot, "Left", "dpleft");
    bot.press();
  }
  bot.wait(0.5f);
  if (!piece.selected) throw Error("{} was not lifted", piece.name());
}

void offerPiece(MinigameBot& bot, GargPiece& piece, bool upright) {
  // The piece counts as turned when its forward points within about 44 degrees of negative z.
  const auto turned = [&] { return piece.Child->forward().z < -0.72f; };
  // Decided once, before any turning: a piece that is upside down is flipped if it should be
  // upright, and the other way round.
  const bool flip = (piece.Child->up().y > 0) != upright;
  if (bot.device == Device::Mouse) {
    // The mouse turns the piece by moving right, 10 pixels at a time, until it faces the player or
    // x reaches 1200. The flip is a click with button 1 and the try a plain click, both where the
    // pointer stopped.
    Vec2 at(Camera::main()->worldToScreen(piece.startPos));
    for (; !turned() && at.x < 1200; bot.point(at)) at.x += 10;
    if (flip) bot.click(at, 1);
    bot.wait(0.3f);
    bot.click(at);
  } else if (bot.device == Device::Touch) {
    // Buttons on the screen do the turning for a finger, with a pause after each tap so that the
    // next check sees its result.
    for (int i = 0; i < 5 && !turned(); ++i) bot.run("tap \"Right\" \n wait 0.3");
    bot.run(flip ? "tap \"Flip\" \n wait 0.3 \n tap \"Try it\"" : "tap \"Try it\"");
  } else {
    for (int i = 0; i < 5 && !turned(); ++i) nudge(bot, "Right", "dpright");
    if (flip) nudge(bot, "Up", "dpup");
    bot.press();
  }
  bot.wait(1.1f);
}

void playGargoyle(MinigameBot& bot) {
  const GargManager& game = awaitRepair(bot);
  for (const auto& piece : {game.gPiece1, game.gPiece2, game.gPiece3}) {
    liftPiece(bot, *piece);
    offerPiece(bot, *piece);
  }
  bot.until([&] { return bot.ranked(); }, 1);
}

}  // namespace mt
