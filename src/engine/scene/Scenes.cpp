/*
 * Keeps at most one pending scene request and swaps scenes when the frame loop calls
 * activatePending(). A request locates the file at once and leaves a future for its parsed text;
 * activatePending() takes that result and has replace() build the new objects, destroy the old and
 * activate the new. The handle given to the caller shares its State with the manager, which is how
 * progress, completion and permission to activate pass between them. The checks use the same
 * builder but never activate, so its destructor drops what they built.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <chrono>
#include <future>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Template.h"

namespace mt {

struct SceneLoad::State {
  // A headless run never waits by the clock, so that it stays repeatable.
  bool read() const {
    // A deferred future answers "deferred", not "timeout", so it counts as read although its
    // parsing only runs in get().
    return app::options().headless || !text.valid() ||
           text.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
  }

  std::string name;
  std::future<Value> text;
  bool allowed = true;
  // Also set when the request fails or a later one takes its place.
  bool done = false;
  bool failed = false;
};

SceneLoad::SceneLoad(std::shared_ptr<State> state) : state_(std::move(state)) {}
// done() comes first because it also covers a handle without a state, which reports 1.
float SceneLoad::progress() const { return done() ? 1 : state_->read() ? 0.9f : 0; }
bool SceneLoad::done() const { return !state_ || state_->done; }
bool SceneLoad::failed() const { return state_ && state_->failed; }

void SceneLoad::allowActivation(bool allowed) {
  if (state_) state_->allowed = allowed;
}

namespace scenes {
namespace {

constexpr std::string_view folder = "scenes/**";

struct Manager {
  std::string active;
  std::shared_ptr<SceneLoad::State> pending;
  float lastLoadSeconds = 0;
};
RunState<Manager> manager;

const ResourceFile& fileOf(std::string_view name) {
  const ResourceFile* file = resources::locate(folder, name);
  if (!file) throw Error("{}", unknownName("scene", name, names()));
  return *file;
}

// Links once after all nodes are added, so an object can refer to one listed after it.
void build(SceneBuilder& builder, const Value& scene) {
  for (const Value& node : scene.asList()) builder.add(node, "Object");
  builder.link();
}

// The new objects are built before the old ones go, so that a fault leaves the old scene running.
void replace(const Value& scene, std::string_view name) {
  SceneBuilder builder;
  build(builder, scene);

  // The new objects are already among the roots, so they must be told apart from those leaving.
  // The list is taken now because activate() empties it.
  const std::vector<Object*> incoming = builder.tops();
  for (;;) {  // until none is left, for an onDestroy may make new objects
    std::vector<Object*> leaving = rootObjects();
    std::erase_if(leaving, [&](Object* root) {
      return root->keptAcrossScenes() || std::ranges::count(incoming, root);
    });
    if (leaving.empty()) break;
    World::get().destroyNow(leaving);
  }
  FrameHook::run(Phase::LeaveScene);
  time::enterScene();

  // Set before activation, so that code run by the new objects already sees the new name.
  manager->active = name;
  builder.activate();
  // Comes after both the build and the destruction, so that a resource used by both scenes is held
  // throughout and not loaded again.
  resources::freeUnused();
  try {
    loaded.raise(manager->active);
  } catch (const std::exception& error) {
    log::error("{}", error.what());  // the load itself has succeeded
  }
}

SceneLoad request(std::string_view name, std::launch policy) {
  auto state = std::make_shared<SceneLoad::State>();
  state->name = name;
  try {
    // The file is located on the calling thread, so an unknown name fails here and leaves an
    // earlier request pending. The task gets its own copy of the entry.
    state->text = std::async(policy, [file = fileOf(name)] { return file.parse(); });
    // The replaced request ends as done but not failed.
    if (manager->pending) manager->pending->done = true;
    manager->pending = state;
  } catch (const Error& error) {
    log::error("{}", error.what());
    state->done = state->failed = true;
  }
  return SceneLoad(state);
}

}  // namespace

const std::string& active() { return manager->active; }
bool exists(std::string_view name) { return resources::locate(folder, name) != nullptr; }
std::vector<std::string> names() { return resources::names(folder); }
float lastLoadSeconds() { return manager->lastLoadSeconds; }

void load(std::string_view name) { request(name, std::launch::deferred); }

SceneLoad loadAsync(std::string_view name) {
  return request(name, app::options().headless ? std::launch::deferred : std::launch::async);
}

void loadText(std::string_view yaml, std::string_view name) { replace(Value::parse(yaml, name), name); }

void activatePending() {
  if (!manager->pending || !manager->pending->allowed || !manager->pending->read()) return;
  // Taken out before the swap, so that a load() called by the new scene's code becomes the next
  // request and is not lost.
  const auto state = std::exchange(manager->pending, nullptr);
  const auto began = std::chrono::steady_clock::now();
  try {
    // get() runs a deferred parse here and rethrows a fault from either kind of parse.
    replace(state->text.get(), state->name);
  } catch (const std::exception& error) {
    log::error("{}", error.what());
    state->failed = true;
  }
  state->done = true;
  manager->lastLoadSeconds = std::chrono::duration<float>(std::chrono::steady_clock::now() - began).count();
}

void check(std::string_view name, const Inspector& inspect) {
  SceneBuilder builder;
  build(builder, fileOf(name).parse());
  if (inspect) inspect(builder.tops());
}

void checkTemplate(std::string_view name, const Inspector& inspect) {
  SceneBuilder builder(SceneBuilder::Rigour::Fragment);
  const auto original = resources::load<Template>(name);
  builder.add(original->root, original->stem());
  builder.link();
  if (inspect) inspect(builder.tops());
}

}  // namespace scenes
}  // namespace mt
