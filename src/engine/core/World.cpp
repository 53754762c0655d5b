/*
 * Runs the life of objects and components, from creation through activation, start and updates to
 * destruction. A change of activity is first marked over whole subtrees and only then told to the
 * components, so callbacks see the settled state. Components that begin to run enter
 * `awaitingStart_` and `updating_`, which runAll() walks. What doom() collects stays alive until
 * destroyDoomed(), which also trims `updating_`.
 */
#include "engine/core/World.h"

#include "engine/core/RunState.h"
#include "engine/core/ScenePause.h"

namespace mt {
namespace {

RunState<World> world;

}  // namespace

World& World::get() { return *world; }

World::~World() {
  while (!roots_.empty()) destroyNow({&roots_.back()->object()});
}

Object& World::create() {
  std::unique_ptr<Object> object(new Object);
  roots_.push_back(&object->transform());
  Object* address = object.get();
  return *(objects_[address] = std::move(object));
}

void World::activate(const std::vector<Object*>& objects) {
  for (Object* object : objects) object->activeSelf_ = true;
  refresh(objects);
}

void World::markActive(Object& object, std::vector<Ref<Object>>& changed) {
  const Object* parent = object.parent();
  const bool active = object.activeSelf_ && !object.ending_ && (!parent || parent->active_);
  // The descent stops where nothing changes, as the children depend only on this object's state
  // and their own. Setting activeSelf_ under an inactive parent thus causes no callbacks. Parents
  // enter `changed` before their children and are told first.
  if (active == object.active_) return;
  object.active_ = active;
  changed.emplace_back(object);
  for (Transform* child : object.transform().children()) markActive(child->object(), changed);
}

void World::refresh(const std::vector<Object*>& tops) {
  std::vector<Ref<Object>> changed;
  for (Object* top : tops) markActive(*top, changed);
  refreshComponents(changed);
}

// A callback may destroy objects, so the Ref is tested again before each component.
void World::refreshComponents(const std::vector<Ref<Object>>& objects) {
  for (const Ref<Object>& object : objects) {
    // By index: a callback may add components.
    for (std::size_t i = 0; object && i < object->components_.size(); ++i) {
      Component& component = *object->components_[i];
      if (!object->active_) component.stopSequences();
      refresh(component);
    }
  }
}

void World::refresh(Component& component) {
  if (component.object().active() && !component.created_) {
    // Set before the call, so a nested refresh from inside onCreate can't run it twice.
    component.created_ = true;
    component.guarded([&] { component.onCreate(); });
  }
  // Worked out after onCreate, which may have disabled the component or deactivated its object.
  const bool running = component.enabled_ && component.object().active();
  if (running == component.running_) return;
  component.running_ = running;
  if (running && !component.started_) awaitingStart_.emplace_back(component);
  // `listed_` prevents a second entry when a component stops and runs again before destroyDoomed()
  // has trimmed the list. Transforms get no updates.
  if (running && !component.listed_ && &component != &component.transform()) {
    component.listed_ = true;
    updating_.emplace_back(component);
  }
  component.guarded([&] { running ? component.onEnable() : component.onDisable(); });
}

void World::runStarts() {
  // By index, since onStart may activate more components; they join the end and start in this same
  // pass. A component that was toggled before its start can stand here twice, and `started_` skips
  // the second entry.
  for (std::size_t i = 0; i < awaitingStart_.size(); ++i) {
    Component* component = awaitingStart_[i];
    if (!component || !component->running_ || component->started_) continue;
    component->started_ = true;
    component->guarded([&] { component->onStart(); });
  }
  awaitingStart_.clear();
}

void World::runAll(void (Component::*callback)()) {
  // Starting first ensures that onStart comes before a component's first update. One that first
  // runs during the loop below is passed over until the next runStarts().
  runStarts();
  for (std::size_t i = 0; i < updating_.size(); ++i) {
    Component* component = updating_[i];
    if (component && component->running_ && component->started_ && !scenePause::holds(*component)) {
      component->guarded([&] { (component->*callback)(); });
    }
  }
}

void World::tellAll(const std::function<void(Component&)>& call) {
  for (Component* component : findAll<Component>()) {
    if (component->created_) component->guarded([&] { call(*component); });
  }
}

void World::tellPaused(bool paused) {
  tellAll([paused](Component& component) { component.onApplicationPause(paused); });
}

void World::tellFocused(bool focused) {
  tellAll([focused](Component& component) { component.onApplicationFocus(focused); });
}

void World::tellQuit() {
  tellAll([](Component& component) { component.onApplicationQuit(); });
}

// Clearing `created_` pairs each onCreate with at most one onDestroy, even if the component is
// retired again. One that was never created gets no onDestroy.
void World::retire(Component& component) {
  if (component.created_) component.guarded([&] { component.onDestroy(); });
  component.created_ = false;
  component.subscriptions_.clear();
}

void World::destroyDoomed() {
  // Callbacks may doom more while this runs. The exchange empties each list before it is walked,
  // so newcomers land in a fresh one and get another turn of the loop.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    for (const Ref<Component>& doomed : std::exchange(doomedComponents_, {})) {
      Component* component = doomed;
      // A Transform goes only together with its object.
      if (!component || component == &component->transform()) continue;
      component->setEnabled(false);
      retire(*component);
      component->stopSequences();
      component->cancelDelayedCalls();
      component->expire();
      std::erase_if(component->object().components_,
                    [&](const auto& owned) { return owned.get() == component; });
    }
    std::vector<Object*> tops;
    for (const Ref<Object>& doomed : std::exchange(doomedObjects_, {})) {
      if (doomed) tops.push_back(doomed);
    }
    destroyNow(tops);
  }
  std::erase_if(updating_, [](const Ref<Component>& component) {
    // Clearing the flag along with the entry lets refresh() list the component again if it
    // resumes.
    if (component && !component->running_) component->listed_ = false;
    return !component || !component->listed_;
  });
}

void World::destroyNow(const std::vector<Object*>& tops) {
  std::vector<Ref<Object>> ending;
  for (Object* top : tops) {
    for (Object* object : top->subtree(Search::IncludeInactive)) {
      // When one top lies inside another, its objects are gathered only once.
      if (std::exchange(object->ending_, true)) continue;
      object->doomed_ = true;
      object->active_ = false;
      ending.emplace_back(object);
    }
  }
  // With `active_` already false, this brings onDisable to everything that was running before any
  // onDestroy below.
  refreshComponents(ending);
  for (const Ref<Object>& object : ending) {
    for (std::size_t i = 0; i < object->components_.size(); ++i) retire(*object->components_[i]);
  }
  // Erasing a top takes its subtree along, so the Refs to its descendants are null by their turn.
  for (const Ref<Object>& object : ending) {
    if (object) erase(*object);
  }
}

void World::erase(Object& top) {
  Transform* parent = top.transform().parent();
  const std::vector<Object*> objects = top.subtree(Search::IncludeInactive);
  std::erase(top.transform().siblings(), &top.transform());
  for (Object* object : objects) {
    for (const auto& component : object->components_) {
      component->stopSequences();
      component->cancelDelayedCalls();
    }
  }
  // Every handle is null before the first destructor runs.
  for (Object* object : objects) {
    object->expire();
    for (const auto& component : object->components_) component->expire();
  }
  // Goes backwards through the subtree. extract() unlinks the entry first, so the map no longer
  // holds the object while its destructor runs.
  for (auto object = objects.rbegin(); object != objects.rend(); ++object) objects_.extract(*object);
  if (parent && !parent->object().ending_) parent->tell(&Component::onChildrenChanged);
}

}  // namespace mt
