#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace mt {

class LogFile;

struct AppOptions {
  std::string title = "Game";
  std::string version;
  std::string dataDir;     // saves, preferences and the log; made when missing
  std::string contentDir;  // scenes, templates and the other text sources
  std::string cookedDir;   // pictures and sounds
  std::string firstScene;  // none when empty
  int width = 1280;        // pixels
  int height = 720;
  float dpi = 96;  // of a headless screen
  std::uint64_t seed = 1;
  bool headless = true;  // no window and no sound card; draws only on request
  bool fullscreen = false;
  bool verbose = false;  // the terminal gets every line of the log
  bool quiet = false;    // the terminal gets none
};

// One run of the game. Only one exists at a time; all RunState ends with it.
class Application {
 public:
  // The first scene loads at the start of the first frame.
  explicit Application(AppOptions options);
  // Sends the quit call, then disables and destroys everything.
  ~Application();

  void frame(float realSeconds);
  // Frames by the clock, at most 60 a second, until quit is asked for. Throws Error when the first scene is
  // broken.
  void run();

 private:
  std::unique_ptr<LogFile> log_;
};

namespace app {
const AppOptions& options();
void quit();  // after this frame
bool quitting();

// What the operating system reports; components hear of each change.
void setPaused(bool paused);
void setFocused(bool focused);
bool paused();
bool focused();
}  // namespace app

}  // namespace mt
