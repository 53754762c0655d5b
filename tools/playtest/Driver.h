#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Event.h"
#include "engine/core/Value.h"
#include "playtest/Sight.h"
#include "playtest/VirtualInput.h"

namespace mt {

class Application;
class TemporaryFolder;

struct DriverOptions {
  std::string scene = "Splash";  // the first; none when empty
  std::string dataDir;           // a new temporary one when empty
  std::string contentDir;        // the project's when empty
  int width = 1280;
  int height = 720;
  float dpi = 96;
  std::uint64_t seed = 1;
  bool verbose = false;
  bool window = false;      // a real window, drawn whenever the picture changes, as a player's is
  bool fullscreen = false;  // of the real window, as --fullscreen
};

// Runs the game without a display and plays it through SDL events. Whatever goes wrong throws Error, and so
// does an error in the log that was not allowed. docs/playtest.md has the script language.
//   Driver game({.scene = "MainMenu"});
//   game.run("click \"New Game\" \n until scene IntroPart1");
class Driver {
 public:
  static constexpr float frameTime = 1.0f / 60;  // seconds
  static constexpr float defaultLimit = 60;
  static constexpr float dragTime = 0.25f;

  // Runs the first frame, so the first scene is there.
  explicit Driver(DriverOptions options = {});
  // Ends the process if an unexpected error is still unreported; call finish to get it thrown instead.
  ~Driver();

  // Gives what the lines print. `echo` gets it line by line.
  std::string run(std::string_view script, std::string_view file = "script");
  void print(const std::string& line);
  std::function<void(const std::string&)> echo;

  void step(int frames = 1);
  void wait(float seconds);
  void stall(float seconds);  // one frame that takes so long
  void until(const std::function<bool()>& condition, float limit = defaultLimit);
  void until(std::string_view condition, float limit = defaultLimit);
  std::function<void()> afterFrame;  // may throw, to break off a bot
  bool holds(std::string_view condition);
  Value get(std::string_view field) const;

  // Each of these runs the few frames that the game needs to notice it.
  void click(const Target& target, int button = 0);
  void tap(const Target& target);
  void point(const Target& target);
  void dragMouse(const Target& from, const Target& to, float seconds = dragTime);
  void dragFinger(const Target& from, const Target& to, float seconds = dragTime);
  void key(const std::string& name);
  void pad(const std::string& name);
  void type(std::string_view text);
  void holdKey(const std::string& name, bool down = true);
  void holdPad(const std::string& name, bool down = true);
  void holdMouse(const Target& target);
  void holdFinger(const Target& target, int finger = 0);
  void releaseMouse();
  void releaseFinger(int finger = 0);
  void stick(const std::string& axis, float value);
  void plug();  // the controller's first use does it too
  void unplug();
  // For bots that set several controls and then step.
  VirtualInput& input() { return *input_; }

  void shot(const std::string& file);
  void allow(std::string errorText);
  bool logged(const std::string& part);
  void forgetLog();
  // Plays on although the game has asked to quit.
  void overruleQuit() { quitOverruled_ = true; }

  // Quits and starts again with the same data.
  void restart();
  // Quits, and checks the log once more.
  void finish();
  bool finished() const { return !application_; }
  const DriverOptions& options() const { return options_; }
  // The scene and its visible texts, to follow a message.
  std::string describeScreen() const;

 private:
  void start();
  void slide(Vec2 from, Vec2 to, float seconds, const std::function<void(Vec2)>& move);
  void checkLog();

  DriverOptions options_;
  std::unique_ptr<TemporaryFolder> temporary_;
  std::string log_;
  std::map<std::string, std::size_t> searchedLog_;  // how far each wanted text is known to be absent
  std::vector<std::string> errors_;
  std::vector<std::string> allowed_;
  std::string printed_;
  bool quitOverruled_ = false;
  Subscription logging_;
  std::unique_ptr<VirtualInput> input_;
  std::unique_ptr<Application> application_;
};

}  // namespace mt
