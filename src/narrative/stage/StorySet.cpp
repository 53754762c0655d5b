/*
 * Fills a scene with what its story mentions. When created, the component goes through the
 * script's commands, collects a scene node for each character or place that it cannot find, and
 * then builds the nodes under its own transform, links them and activates them. A name with no
 * resource behind it raises an error at the command that used it, before anything is built.
 */
#include "narrative/stage/StorySet.h"

#include <set>

#include "engine/Engine.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Template.h"
#include "narrative/StoryFlowchart.h"
#include "narrative/stage/CameraView.h"
#include "narrative/stage/StoryCharacter.h"

namespace mt {
namespace {

// Does nothing when the resource exists. Otherwise it fails with the names that do exist, their
// prefix cut off so that they read as a story would write them.
void requireResource(std::string_view folder, const std::string& prefix, const std::string& name,
                     std::string_view kind, const Value& source) {
  if (resources::locate(folder, prefix + name)) return;
  std::vector<std::string> names = resources::names(folder, prefix);
  for (std::string& each : names) each.erase(0, prefix.size());
  source.fail(unknownName(kind, name, names));
}

}  // namespace

REGISTER_COMPONENT(StorySet);

void StorySet::describe(Type<StorySet>& type) {
  type.field("flowchart", &StorySet::flowchart, required)
      .field("castFolder", &StorySet::castFolder, required)
      .field("viewTemplate", &StorySet::viewTemplate, required)
      .field("pictureFolder", &StorySet::pictureFolder, required)
      .field("viewSpacing", &StorySet::viewSpacing);
}

std::vector<Value> StorySet::missingObjects(const StoryScript& script) const {
  std::vector<Value> nodes;
  std::set<std::string> cast, places;
  for (const StoryCommand* command : script.commandsOf<StoryCommand>()) {
    const std::string who = command->characterNeeded();
    // The insert succeeds only the first time a name comes up, so nobody is looked up or added
    // twice.
    if (!who.empty() && cast.insert(who).second && !StoryCharacter::find(who)) {
      requireResource(Template::folder, castFolder, who, "character", command->source);
      nodes.emplace_back(Value::Map{{"use", castFolder + who}, {"name", who}});
    }
    // "pier/close" is a view inside the place "pier".
    const std::string view = command->viewNeeded();
    // Without a slash, find gives npos and substr keeps the whole name.
    const std::string place = view.substr(0, view.find('/'));
    if (!place.empty() && !places.contains(place) && !CameraView::find(view)) {
      requireResource(resources::cooked, pictureFolder, place, "view", command->source);
      // Only added places are counted, so with a spacing of 40 the first stands at x 0, the second
      // at 40 and the third at 80.
      nodes.emplace_back(Value::Map{{"use", viewTemplate},
                                    {"name", place},
                                    {"position", toValue(Vec2(viewSpacing * float(places.size()), 0))},
                                    {"SpriteRenderer", Value::Map{{"sprite", pictureFolder + place}}}});
      // Must follow the node, whose position uses the count before this place.
      places.insert(place);
    }
  }
  return nodes;
}

void StorySet::onCreate() {
  SceneBuilder builder;
  for (const Value& node : missingObjects(*flowchart->story())) builder.add(node, "", &transform());
  builder.link();
  builder.activate();
}

}  // namespace mt
