// Starts the game in a real window, and runs it through the splash to the title.

#include "Figures.h"
#include "app/Locations.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

int main(int argc, char** argv) {
  constexpr int framesToTitle = 6 * 60;
  if (argc != 2) return 1;
  mt::AppOptions options{.firstScene = "Splash", .headless = false};
  mt::findDirectories(options);
  mt::Application application(options);
  mt::openWindow();
  while (mt::screen::picturesDrawn() == 0) application.frame(1.0f / 60);
  printTimeSince(argv[1]);
  for (int i = 0; i < framesToTitle; ++i) application.frame(1.0f / 60);
  printPeakMemory();
}
