#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace mt {

class Object;

// A scene that is being read in the background. A sequence can co_await it.
class SceneLoad {
 public:
  struct State;
  SceneLoad() = default;
  explicit SceneLoad(std::shared_ptr<State> state);

  float progress() const;  // rests at 0.9 while activation is held back
  bool done() const;
  bool failed() const;  // the scene is missing or broken, and the old one still runs
  void allowActivation(bool allowed);

 private:
  std::shared_ptr<State> state_;
};

// A scene is content/scenes/**/NAME.yaml, whatever the sub-folder.
namespace scenes {

const std::string& active();
bool exists(std::string_view name);
std::vector<std::string> names();

// Replaces the scene at the start of the next frame. A missing or broken one is logged as an error and leaves
// the present scene running. A later request replaces an earlier one.
void load(std::string_view name);
SceneLoad loadAsync(std::string_view name);

// After all of the new scene's onCreate and onEnable calls, before its onStart calls.
inline Event<const std::string&> loaded;
float lastLoadSeconds();

// For the linter: builds the objects without running them and throws ContentError at the first fault.
// `inspect` sees the roots before they are dropped again.
using Inspector = std::function<void(const std::vector<Object*>& roots)>;
void check(std::string_view name, const Inspector& inspect = {});
void checkTemplate(std::string_view name, const Inspector& inspect = {});

// For tests: replaces the scene at once with one written in place. Throws ContentError.
void loadText(std::string_view yaml, std::string_view name = "Test");

// For the frame loop.
void activatePending();

}  // namespace scenes
}  // namespace mt
