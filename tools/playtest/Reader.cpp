/*
 * Plays through a story by pressing on when text or a result screen waits, and by taking an option
 * when a choice is offered. readUntil loops until its condition holds, and in a turn it either
 * takes an option, presses or steps a frame. choose gives the index of the option; best and worst
 * fit that role and rate an option by the commands in the block it leads to.
 */
#include "playtest/Reader.h"

#include <algorithm>
#include <ranges>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "minigames/frame/MiniScoreScreen.h"
#include "narrative/StoryFlowchart.h"
#include "narrative/commands/FlowCommands.h"
#include "narrative/dialog/MenuBox.h"
#include "narrative/dialog/SayBox.h"
#include "playtest/Driver.h"
#include "story/commands/PointCommands.h"

namespace mt {
namespace {

constexpr int settlingFrames = 8;  // for the choice box to reach its height

void press(Driver& driver, const std::string& device, const Target& where) {
  if (device == "mouse") driver.click(where);
  if (device == "finger") driver.tap(where);
  if (device == "key") driver.key("Return");
  if (device == "pad") driver.pad("a");
}

// The title, a rank and a grade each wait for a press. Looking is slow, so it is not done every frame.
bool askedToContinue(Driver& driver) {
  constexpr int framesBetweenLooks = 30;
  if (time::frameCount() % framesBetweenLooks != 0) return false;
  const Ref<MiniScoreScreen> rank = findFirst<MiniScoreScreen>();
  return (rank && rank->showing() && rank->Ended) || driver.holds("text \"TAP TO CONTINUE\"") ||
         driver.holds("text \"press to begin\"");
}

void takeOption(Driver& driver, const std::string& device, int index) {
  const auto& buttons = MenuBox::active()->buttons();
  Button& wanted = *buttons.at(index);
  if (device == "key" || device == "pad") {
    // The selection may begin on another button, so Down is pressed until the wanted one is
    // selected. With three options it gives up after four presses.
    for (std::size_t moves = 0; !wanted.isSelected(); ++moves) {
      if (moves > buttons.size()) throw Error("the keys do not reach option {}", index + 1);
      device == "key" ? driver.key("Down") : driver.pad("dpdown");
    }
  }
  press(driver, device, wanted.object());
}

int worthOfOption(int index) {
  const StoryBlock& block =
      *StoryFlowchart::current()->story()->findBlock(MenuBox::active()->targets().at(index));
  // Three points of a type that starts with Bad count as -3, and a variable changed by += 2 counts
  // as 2. A plain = is skipped, as it tells nothing of a gain. Blocks further on are not looked
  // at.
  int worth = 0;
  for (const auto& command : block.commands) {
    if (const auto* answer = dynamic_cast<const DadPointsCommand*>(command.get()))
      worth += answer->pointType.starts_with("Bad") ? -answer->points : answer->points;
    // Rovivu's scenes keep their count in a variable.
    const auto* set = dynamic_cast<const SetVariableCommand*>(command.get());
    const int* amount = set && set->operation != "=" ? std::get_if<int>(&set->operand.literal) : nullptr;
    if (amount) worth += set->operation == "+=" ? *amount : -*amount;
  }
  return worth;
}

}  // namespace

// count must be at least 1, since the largest of an empty range is undefined.
int Reader::best(int count) { return std::ranges::max(std::views::iota(0, count), {}, worthOfOption); }
int Reader::worst(int count) { return std::ranges::min(std::views::iota(0, count), {}, worthOfOption); }

void Reader::readUntil(Driver& driver, const std::function<bool()>& done, float limit) const {
  const float deadline = time::realNow() + limit;
  int framesOnOffer = 0;
  while (!done()) {
    if (time::realNow() > deadline) throw Error("still reading after {} s", limit);
    // Counts the turns for which a choice has been on offer without a break; the option is taken
    // on the ninth. Taking it resets the count, so a following choice gets its own time to settle.
    framesOnOffer = MenuBox::offersChoice() ? framesOnOffer + 1 : 0;
    const Ref<SayBox> box = SayBox::active();
    if (framesOnOffer > settlingFrames) {
      takeOption(driver, device, choose(MenuBox::active()->DisplayedOptionsCount()));
      framesOnOffer = 0;
    } else if ((box && box->busy() && box->alpha() > 0) || askedToContinue(driver)) {
      press(driver, device, screen::size() * Vec2(0.5f, 0.15f));
    } else {
      driver.step();
    }
  }
}

}  // namespace mt
