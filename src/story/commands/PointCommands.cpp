/*
 * Reports the points and stats that a story hands out. The five answer commands share one OnEnter:
 * each passes its own static event to the base constructor, which keeps a reference to raise
 * later. AddDadMinMax calls the game controller directly, and CheckStanding writes flowchart
 * variables.
 */
#include "story/commands/PointCommands.h"

#include "engine/Engine.h"
#include "narrative/StoryFlowchart.h"
#include "state/MainGameController.h"

namespace mt {

REGISTER_COMMAND(AddDad, "AddDad");
REGISTER_COMMAND(AddZidod, "AddZidod");
REGISTER_COMMAND(AddBad, "AddBad");
REGISTER_COMMAND(AddBaddy, "AddBaddy");
REGISTER_COMMAND(AddNad, "AddNad");
REGISTER_COMMAND(AddDadMinMax, "AddDadMinMax");
REGISTER_COMMAND(CheckStanding, "CheckStanding");
REGISTER_COMMAND(EmitDadStat, "EmitDadStat");

std::array<DadPointsCommand::DadStat*, 5> DadPointsCommand::events() {
  // A new kind of answer must be added here, and the array enlarged, or subscribers that go
  // through this list will miss it.
  return {&AddDad::DadPointsEvent, &AddZidod::DadPointsEvent, &AddBad::DadPointsEvent,
          &AddBaddy::DadPointsEvent, &AddNad::DadPointsEvent};
}

void DadPointsCommand::OnEnter(StoryCursor&) const {
  log::info("Adding stats to proper dads.");
  // The script can set the name and points, but not pointType. An AddZidod without points sends
  // "Zidod" and 10.
  event_.raise(name, pointType, points);
}

void AddDadMinMax::describe(Type<AddDadMinMax>& type) {
  type.field("name", &AddDadMinMax::name, required)
      .field("min", &AddDadMinMax::minPoints, required)
      .field("max", &AddDadMinMax::maxPoints, required);
}

void AddDadMinMax::OnEnter(StoryCursor&) const {
  // The script gives the minimum as a positive depth, so 15 arrives as -15.
  MainGameController::Instance()->DadPointsMinMaxListener(name, -minPoints, maxPoints);
}

void CheckStanding::OnEnter(StoryCursor& cursor) const {
  cursor.flowchart.setVariable("RevoviDadPercent", 0.5f);
  cursor.flowchart.setVariable("RevoviZidodPercent", 0.25f);
  cursor.flowchart.setVariable("RevoviMomPercent", 0.0f);
  cursor.flowchart.setVariable("RevoviMommyPercent", 0.01f);
}

void EmitDadStat::describe(Type<EmitDadStat>& type) { type.field("stat", &EmitDadStat::stat, required); }

void EmitDadStat::OnEnter(StoryCursor&) const {
  log::info("Adding stats to proper dads.");
  DadStatEvent.raise(stat);
}

}  // namespace mt
