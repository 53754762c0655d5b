/*
 * Implements the scene tree, its lookups and the messages sent along it. The links between parents
 * and children live in the transforms, so a walk steps from transform to transform and back to
 * their objects. Activation, destruction and components added to active objects are passed on to
 * World, since they concern more than the object itself. Searches over branches share one
 * depth-first walk, which puts a parent ahead of its children.
 */
#include "engine/core/Object.h"

#include "engine/core/Type.h"
#include "engine/core/World.h"

namespace mt {
namespace {

// The starting object is added without a test; only children are checked. An inactive child cuts
// off its whole branch, even where objects below it are set active themselves.
void gather(Object& object, Search search, std::vector<Object*>& found) {
  found.push_back(&object);
  for (Transform* child : object.transform().children()) {
    if (search == Search::IncludeInactive || child->object().activeSelf())
      gather(child->object(), search, found);
  }
}

}  // namespace

// The transform is added first, so it stands at the front of the list and is destroyed last.
// active_ is still false here, so add does not ask for a refresh.
Object::Object() { transform_ = &add<Transform>(); }

// Components go newest first, and each leaves the list before its destructor runs, so a destructor
// that looks through the list finds only the older ones, the transform among them.
Object::~Object() {
  while (!components_.empty()) {
    const std::unique_ptr<Component> newest = std::move(components_.back());
    components_.pop_back();
  }
}

Object& Object::create(std::string name, Transform* parent, bool active) {
  Object& object = World::get().create();
  object.name = std::move(name);
  if (parent) {
    object.layer = parent->object().layer;
    object.transform().setParent(parent, false);
  }
  // This comes last so that the refresh it may cause finds name, layer and parent already set.
  object.setActive(active);
  return object;
}

std::string Object::path() const { return parent() ? parent()->path() + "/" + name : name; }
Object* Object::parent() const { return transform_->parent() ? &transform_->parent()->object() : nullptr; }

std::vector<Object*> Object::children() const {
  std::vector<Object*> objects;
  for (Transform* child : transform_->children()) objects.push_back(&child->object());
  return objects;
}

// Peels off one name at a time: "A/B/C" looks for a child A and asks it for "B/C". Siblings may
// share a name, so when one A has no such branch the next A is tried.
Ref<Object> Object::child(std::string_view path) const {
  const auto slash = path.find('/');
  for (Transform* child : transform_->children()) {
    if (child->name() != path.substr(0, slash)) continue;
    if (slash == path.npos) return child->object();
    if (Object* found = child->object().child(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Ref<Object> Object::descendant(std::string_view path) const {
  std::vector<const Transform*> queue{transform_};
  // The queue grows while it is read, which gives a breadth-first search; an index survives the
  // reallocation where an iterator would not.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    if (Object* found = queue[i]->object().child(path)) return found;
    const auto& below = queue[i]->children();
    queue.insert(queue.end(), below.begin(), below.end());
  }
  return nullptr;
}

std::vector<Object*> Object::subtree(Search search) const {
  std::vector<Object*> found;
  gather(transform_->object(), search, found);
  return found;
}

void Object::setActive(bool active) {
  // Setting the value it already has does nothing, so no refresh is spent on it.
  if (std::exchange(activeSelf_, active) != active) refreshActive();
}

void Object::refreshActive() { World::get().refresh({this}); }

void Object::destroy() {
  if (!std::exchange(doomed_, true)) World::get().doom(*this);
}

void Object::destroyAfter(float seconds) {
  transform_->after(seconds, [this] { destroy(); });
}

void Object::keepAcrossScenes() {
  // The object must become a root, because keptAcrossScenes reads the flag of the topmost parent
  // alone.
  transform_->setParent(nullptr);
  kept_ = true;
}

bool Object::keptAcrossScenes() const { return parent() ? parent()->keptAcrossScenes() : kept_; }

Component& Object::add(const TypeInfo& type) {
  if (!type.construct) throw Error("a {} cannot be added to an object", type.name);
  Component& component = *components_.emplace_back(type.construct());
  component.object_ = this;
  component.type_ = &type;
  // Owner and type are filled in before this, as the refresh may run code that uses them. The
  // returned reference stays valid when the list grows, since the list holds pointers.
  if (active_) World::get().refresh(component);
  return component;
}

Component* Object::component(const TypeInfo& type) const {
  for (const auto& component : components_) {
    if (component->type().isA(type)) return component.get();
  }
  return nullptr;
}

// The receivers are collected before the first call, so moving objects in a handler does not
// change who is asked. active_ is tested again before each component: a handler that deactivates
// its object keeps the rest of that object's components from being called. The index allows
// handlers to add components, which are then reached too.
bool Object::deliver(Reach reach, std::string_view method, const Value::List& args) {
  std::vector<Object*> receivers = reach == Reach::Children ? subtree(Search::ActiveOnly) : std::vector{this};
  while (reach == Reach::Parents && receivers.back()->parent())
    receivers.push_back(receivers.back()->parent());

  bool received = false;
  for (Object* object : receivers) {
    for (std::size_t i = 0; object->active_ && i < object->components_.size(); ++i) {
      Component& component = *object->components_[i];
      if (const Method* row = component.type().findMethod(method)) {
        component.guarded([&] { row->call(&component, args, Resolver(object)); });
        received = true;
      }
    }
  }
  return received;
}

std::vector<Object*> rootObjects() {
  std::vector<Object*> roots;
  for (Transform* root : World::get().roots()) roots.push_back(&root->object());
  return roots;
}

std::vector<Object*> allObjects(Search search) {
  std::vector<Object*> found;
  for (Transform* root : World::get().roots()) {
    if (search == Search::IncludeInactive || root->object().active()) gather(root->object(), search, found);
  }
  return found;
}

// Compares names from the last one upwards. For "Menu/Play" the object must be named Play and its
// parent is tested against "Menu"; for "/Menu" the slash is at 0, so the object must have no
// parent.
bool pathEndsWith(const Object& object, std::string_view path) {
  const auto slash = path.rfind('/');
  if (slash == path.npos) return object.name == path;
  if (object.name != path.substr(slash + 1)) return false;
  if (slash == 0) return !object.parent();
  return object.parent() && pathEndsWith(*object.parent(), path.substr(0, slash));
}

Ref<Object> findObject(std::string_view path, Search search) {
  // With several matches, the first in depth-first order wins.
  for (Object* object : allObjects(search)) {
    if (pathEndsWith(*object, path)) return object;
  }
  return nullptr;
}

std::vector<Object*> findTagged(std::string_view tag, Search search) {
  std::vector<Object*> found = allObjects(search);
  std::erase_if(found, [tag](const Object* object) { return object->tag != tag; });
  return found;
}

}  // namespace mt
