/*
 * Builds a one-pattern board from a text grid, spawns the player on it and turns world positions
 * back into grid cells. lay() has to come first: placeOf() reads the row that it fills, and walk()
 * sends its taps to the scene that it loads.
 */
#include "tilegames/drosk/Yard.h"

#include "engine/scene/Scenes.h"
#include "tilegames/drosk/TileGame.h"
#include "tilegames/drosk/patterns/PatternSettings.h"

namespace mt {

void Yard::lay(const std::string& grid, PatternRow::Heading heading) {
  scenes::loadText(R"(
    - {name: Camera, position: [60, 70, -10], rotation: [50, -90, 0], Camera: {}}
    - {name: Pool, DROSKObjectPool: {isPersistant: false}}
    - {name: Hub, DROSKManager: {isPersistant: false}}
    - name: Board)");
  Transform& board = findObject("Board")->transform();
  row = PatternRow(heading);
  row.append(
      Pattern::readAll(Value::Map{{"yard", Value::Map{{"type", "Easy"}, {"grid", grid}}}}, "dock").at(0),
      board);
  hero = PlayerSetup{resources::load<Template>("tiles/dock/Deckhand")}.spawn(row, board);
  hero->activate = true;
}

Yard::Place Yard::placeOf(const Component& thing) const {
  const auto& [object, pattern] = row.placed().at(0);
  // The thing's position is taken away from that of cell (0, 0), so columns and rows count up as
  // its local x and z go down.
  const Vec3 offset = pattern->positionOf(0, 0) - object->transform().toLocal(thing.transform().position());
  return {roundToInt(offset.x / tileSize()), roundToInt(offset.z / tileSize())};
}

void Yard::walk(const std::string& key, int steps) {
  for (int i = 0; i < steps; ++i) {
    game.key(key);
    game.wait(0.3f);
  }
}

}  // namespace mt
