/*
 * Leads one game through nine screens and checks the layout of each in three text sizes and five
 * window shapes, 135 layouts in all. For each one, expectAllWhole gathers the screen rectangles of
 * visible texts, reachable controls and named boards, checks texts and controls against the safe
 * area, and then compares the rectangles within each group. Boards are compared with texts last,
 * by a looser rule. The game is never restarted between stops, so a stop depends on those before
 * it.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "playtest/Driver.h"
#include "shell/settings/PlayerPrefResizer.h"

namespace mt {
namespace {

// A screen, and the way there from the one before. Its boards are the pictures that hold what is read, or
// stand in front of it.
struct Stop {
  const char* name;
  const char* way;
  std::vector<const char*> boards = {};
};

// The order is part of the data: "a choice" clicks Resume, which exists only because the stop
// before opened the pause menu. A new stop must leave the game where the next one expects it.
const Stop tour[] = {
    {"the title", "wait 3 \n click 0.8 0.5 \n until text Options \n wait 1"},
    {"the title's options", "click Options \n until text Volume \n wait 1"},
    {"a line",
     "set MainGameController.currentGameState.playerName Sam \n scene VorovDate1 \n until text \"good "
     "shirt\""},
    {"the pause menu", "click MenuButton \n until text Save \n wait 1"},
    {"a choice", "click Resume \n wait 1 \n read first until text \"What kind of milk?\" \n wait 1"},
    {"the pause menu over it", "click MenuButton \n until text Resume \n wait 1"},
    {"its options", "click Options \n until text Volume \n wait 1"},
    {"a prompt", "click Done \n wait 1 \n click \"Title screen\" \n until text Yes \n wait 1"},
    {"a date's score",
     "scene ScoreScreen \n until text \"TAP TO CONTINUE\" within 20 \n wait 1",
     {"Prompt", "Badge/Rosette", "Dad/Window", "Daddy/Window", "Total/Window", "Row1/Gauge", "Row2/Gauge",
      "Row3/Gauge", "Row4/Gauge", "Row5/Gauge", "Row6/Gauge"}},
};

// Each shape sets its cutout, even to zeros, or the margins of the second shape would stay for
// those after it.
const char* const shapes[] = {
    "resize 1024x768 \n cutout 0 0 0 0",  "resize 2400x1080 \n cutout 130 40 130 0",
    "resize 3840x2160 \n cutout 0 0 0 0", "resize 720x1280 \n cutout 0 0 0 0",
    "resize 1280x720 \n cutout 0 0 0 0",
};

bool holds(const Rect& outer, const Rect& inner) {
  // Compares the size of the shared part with that of the inner box and forgives less than a
  // pixel. An inner box that sticks out by 0.5 passes, one that sticks out by 2 doesn't.
  return glm::distance(inner.intersection(outer).size(), inner.size()) < 1;
}

bool isSafe(const Rect& box) { return holds(screen::safeArea(), box); }

// What can be read, or pressed, in front: no two of them share a pixel.
void expectApart(const std::vector<std::pair<std::string, Rect>>& boxes) {
  for (auto one = boxes.begin(); one != boxes.end(); ++one) {
    // Stopping at one compares each pair once and no box with itself.
    for (auto other = boxes.begin(); other != one; ++other) {
      const Rect both = one->second.intersection(other->second);
      // An overlap has to exceed a pixel both ways to count: 200 by 1 is a shared edge, 2 by 2 is
      // a collision.
      EXPECT_FALSE(both.width > 1 && both.height > 1) << one->first << " runs into " << other->first;
    }
  }
}

void expectAllWhole(const std::vector<const char*>& boardPaths) {
  std::vector<std::pair<std::string, Rect>> boxes, controls, boards;
  for (const ui::VisibleText& seen : ui::visibleTexts()) {
    // The cast is to a reference, so a source that isn't a Text throws instead of being passed
    // over.
    const auto& text = dynamic_cast<const Text&>(*seen.source);
    // Measures the letters, not the box they are set in, so the empty part of a large box can't
    // run into a neighbour.
    const Rect letters = text.boundsIn(text.rect().rect());
    const Rect onScreen =
        Rect::between(text.rect().toScreen(letters.min()), text.rect().toScreen(letters.max()));
    EXPECT_TRUE(text.fits()) << seen.text;
    EXPECT_TRUE(isSafe(onScreen)) << seen.text;
    // A text that its window cuts off at the top or bottom shows less than its full height and
    // fails, with one pixel forgiven.
    EXPECT_GE(onScreen.intersection(ui::windowOf(text.rect())).height, onScreen.height - 1) << seen.text;
    // A covered text must still fit, but it may lie behind what covers it, so it takes no part in
    // the overlap checks.
    if (!ui::isCovered(text.rect())) boxes.emplace_back(seen.text, onScreen);
  }
  for (const Selectable* control : findAll<Selectable>()) {
    if (control->feedback == Selectable::Feedback::None || !control->isReachable()) continue;
    EXPECT_TRUE(isSafe(control->rect().screenBounds())) << control->object().path();
    controls.emplace_back(control->object().path(), control->rect().screenBounds());
  }
  for (const char* path : boardPaths) {
    const Object* board = findObject(path);
    if (!board) {
      // A missing board fails the test but doesn't end it, so the other boards are still compared.
      ADD_FAILURE() << path << " is not shown";
      continue;
    }
    boards.emplace_back(path, UiRect::of(*board)->screenBounds());
  }
  expectApart(boxes);
  expectApart(controls);
  expectApart(boards);
  // A board may hold a text, but never covers a part of one.
  for (const auto& [board, area] : boards) {
    for (const auto& [text, letters] : boxes) {
      const Rect both = area.intersection(letters);
      EXPECT_TRUE(holds(area, letters) || both.width <= 1 || both.height <= 1)
          << board << " runs into " << text;
    }
  }
}

TEST(AnyScreen, IsWholeInEveryShapeAndTextSize) {
  Driver game({.scene = "MainMenu"});
  for (const Stop& stop : tour) {
    game.run(stop.way);
    // Size 0 comes last, as does 1280x720 among the shapes, so the way to the next stop is always
    // clicked in that same state.
    for (const int textSize : {1, 2, 0}) {
      PlayerPrefResizer::SetSizeScale(PlayerPrefResizer::SizeScale(textSize));
      for (const char* shape : shapes) {
        SCOPED_TRACE(fmt::format("{}, text size {}, {}", stop.name, textSize, shape));
        game.run(shape);
        game.wait(1);
        expectAllWhole(stop.boards);
      }
    }
  }
}

}  // namespace
}  // namespace mt
