#pragma once

#include <ostream>
#include <string>

#include "engine/core/Object.h"
#include "playtest/Driver.h"
#include "playtest/Reader.h"

namespace mt {

enum class Device { Touch, Mouse, Keys, Pad };
inline constexpr Device everyDevice[] = {Device::Touch, Device::Mouse, Device::Keys, Device::Pad};
std::ostream& operator<<(std::ostream& out, Device device);

// A player with one device in hand, who knows the way into a minigame and out again. See docs/minigames.md.
class MinigameBot : public Driver {
 public:
  struct Rank {
    int index = 0;  // as the game passed it
    std::string letter;
    bool top = false;  // the last of the scene's list
  };

  explicit MinigameBot(Device device, std::uint64_t seed = 1);
  // Has pressed nothing yet.
  MinigameBot(Device device, DriverOptions options);

  // Both end when the swipe has lifted from `scene`, with its opening lines unread.
  void enterFromStory(const std::string& scene, const std::string& story,
                      const std::string& block = "MINIGAME");
  void enterFromMenu(const std::string& scene);  // unlocks it first
  // From the title as it first appears: to its entries, or on to the minigames.
  void openTitle();
  void openMenu();

  // "Submit" on this device. Pointers press a spot that no control covers.
  void press();
  void hold(bool down);
  // Presses a button: by pointing at it, or by walking the selection to it.
  void choose(Object& button);
  // Presses on through dialog, taking the choices that `reader` does.
  void readUntil(const std::function<bool()>& condition, float limit = defaultLimit);
  // Until no block is running.
  void readDialog();

  // The rank screen is up, so the game is over.
  bool ranked() const;
  // Waits for the badge to land, reads it and presses it away.
  Rank readRank(float limit = defaultLimit);

  // These read any closing lines, and throw unless the game comes out there.
  void returnToStory(const std::string& story, const std::string& block = "AFTER_MINIGAME");
  void returnToMenu();

  // The scene's one T, active or not.
  template <class T>
  T& the() const {
    return *findFirst<T>(Search::IncludeInactive);
  }
  bool points() const { return device == Device::Touch || device == Device::Mouse; }

  const Device device;
  Reader reader;

 private:
  Vec2 clearSpot() const;
  void pointAndPress(const Target& target);
  void moveSelection(Direction direction);
};

}  // namespace mt
