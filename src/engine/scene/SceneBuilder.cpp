/*
 * Builds objects in two passes. add() walks the node tree, creating objects and components at
 * once, but only queues their field values, each with the scope it was written in. link() then
 * sets the queued values, when a name can refer to an object written further down. activate()
 * hands the top objects to the World and empties tops_, which is also what stops the destructor
 * from destroying them. The calls therefore go add(), link(), activate().
 */
#include "engine/scene/SceneBuilder.h"

#include <algorithm>
#include <set>

#include "engine/core/Strings.h"
#include "engine/core/World.h"
#include "engine/scene/Template.h"

namespace mt {
namespace {

// Counts build() calls in progress. A node with "use" takes two levels, one for itself and one for
// the template's root.
constexpr int deepestNesting = 64;
constexpr int layerCount = 32;
// Also serves as a marker: naming() looks for it in a message to see whether an object's path is
// already there.
constexpr std::string_view objectPrefix = " (object ";

// Runs `step`; a fault in it comes out with a place and with the innermost object's path.
template <class Step>
void naming(const Object& object, const Value& source, Step step) {
  // Calls nest as objects do, so the innermost one catches a fault first and adds its path. The
  // outer ones find the prefix in the message and pass it on unchanged.
  try {
    step();
  } catch (const ContentError& error) {
    if (contains(error.what(), objectPrefix)) throw;
    throw ContentError("{}{}{})", error.what(), objectPrefix, object.path());
  } catch (const Error& error) {
    source.fail(fmt::format("{}{}{})", error.what(), objectPrefix, object.path()));
  }
}

// Takes its place in the text from `value`, so that a fault in a map made up here still points at
// something written.
Value mapOf(const std::string& key, const Value& value) {
  return Value(Value::Map{{key, value}}).locateLike(value);
}

std::vector<std::string> objectKeys() {
  std::vector<std::string> keys = types::names();
  keys.insert(keys.end(),
              {"name", "use", "set", "children", "active", "tag", "layer", "position", "rotation", "scale"});
  return keys;
}

}  // namespace

class SceneBuilder::ScopeResolver : public Resolver {
 public:
  ScopeResolver(Object& self, const Scope& scope) : Resolver(&self), scope_(scope) {}

 private:
  // Searches the scope the reference was written in, then the templates used inside it, level by
  // level, and then does the same from each outer scope. The nearest level with a match wins, so a
  // template's own "Door" hides one in the scene that uses it.
  Object& named(std::string_view path, const Value& source) const override {
    std::set<std::string> names;
    for (const Scope* scope = &scope_; scope; scope = scope->outer) {
      for (std::vector<const Scope*> level{scope}; !level.empty(); level = inside(level)) {
        if (Object* found = match(level, path, source)) return *found;
      }
    }
    // Suggestions come from this scope and those inside it; names in outer scopes are searched but
    // not listed.
    for (std::vector<const Scope*> level{&scope_}; !level.empty(); level = inside(level)) {
      for (const Scope* scope : level) {
        for (const auto& entry : scope->objects) names.insert(entry.first);
      }
    }
    missing(source, unknownName("object", path, {names.begin(), names.end()}));
  }

  static std::vector<const Scope*> inside(const std::vector<const Scope*>& level) {
    std::vector<const Scope*> next;
    for (const Scope* scope : level) next.insert(next.end(), scope->inner.begin(), scope->inner.end());
    return next;
  }

  // The first step is compared with names as recorded in the scope, and the rest is followed down
  // from that object. "Door/Handle" looks up "Door" there, then its descendant "Handle". Two
  // different objects on one level are a fault; reaching the same object twice is not.
  static Object* match(const std::vector<const Scope*>& level, std::string_view path, const Value& source) {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    Object* found = nullptr;
    for (const Scope* scope : level) {
      for (const auto& [name, object] : scope->objects) {
        if (name != first) continue;
        Object* candidate = slash == path.npos ? object : object->descendant(path.substr(slash + 1)).get();
        if (candidate && found && candidate != found) {
          source.fail(fmt::format("\"{}\" could be {} or {}", path, found->path(), candidate->path()));
        }
        if (candidate) found = candidate;
      }
    }
    return found;
  }

  const Scope& scope_;
};

SceneBuilder::SceneBuilder(Rigour rigour) : rigour_(rigour) {}
// After activate() this list is empty, so only objects that were never activated are destroyed.
SceneBuilder::~SceneBuilder() { World::get().destroyNow(tops()); }

// All calls share the outermost scope, so objects from separate add() calls can refer to one
// another.
Object& SceneBuilder::add(const Value& node, const std::string& defaultName, Transform* parent) {
  return build(node, defaultName, parent, scopes_.front(), true);
}

// With "use", the template's root is built first, in a scope of its own, and this node's keys are
// then applied on top. The object is thus recorded twice: in the inner scope under the template's
// name for it, and here under the name this node gives.
Object& SceneBuilder::build(const Value& node, const std::string& defaultName, Transform* parent,
                            Scope& scope, bool top) {
  if (!node.isMap()) node.fail("expected an object: a map with a name or a template to use");
  if (++depth_ > deepestNesting) node.fail("objects nest too deeply; does a template use itself?");
  Object* object = nullptr;
  if (const Value* use = node.find("use")) {
    const auto original = fromValue<Asset<Template>>(*use);
    if (!original) use->fail("expected a template's name");
    // A deque keeps its elements in place as it grows at the end, so the references and pointers
    // to earlier scopes stay valid.
    Scope& inner = scopes_.emplace_back();
    inner.outer = &scope;
    scope.inner.push_back(&inner);
    object = &build(original->root, original->stem(), parent, inner, top);
  } else {
    object = &Object::create(defaultName, parent, !top);
    // A top node with "use" passes `top` down and is recorded by the nested call, so it is listed
    // once.
    if (top) tops_.push_back({object});
  }
  // Set ahead of the other keys, so that the scope records the final name whatever the order of
  // keys.
  if (const Value* name = node.find("name")) object->name = name->asText();
  scope.objects.emplace_back(object->name, object);
  apply(*object, node, scope);
  --depth_;
  return *object;
}

void SceneBuilder::apply(Object& object, const Value& node, Scope& scope) {
  for (const auto& entry : node.asMap()) {
    naming(object, entry.second, [&] { applyKey(object, entry.first, entry.second, scope); });
  }
}

void SceneBuilder::applyKey(Object& object, const std::string& key, const Value& value, Scope& scope) {
  if (key == "use") return;
  if (key == "name") {
    object.name = value.asText();
  } else if (key == "tag") {
    object.tag = value.asText();
  } else if (key == "layer") {
    if (value.asInt() < 0 || value.asInt() >= layerCount) value.fail("expected a layer from 0 to 31");
    // Copied first, because the loop changes object.layer too. Only objects still on the old layer
    // follow: with layers 0, 0 and 5 in the subtree, `layer: 8` on a root at 0 gives 8, 8 and 5.
    const int inherited = object.layer;
    for (Object* below : object.subtree(Search::IncludeInactive)) {
      if (below->layer == inherited) below->layer = value.asInt();
    }
  } else if (key == "active") {
    // Children are never tops, so the last top is the one being built. Its state is only noted
    // here, for activate() to apply.
    if (&object == tops_.back().object) {
      tops_.back().active = value.asBool();
    } else {
      object.setActive(value.asBool());
    }
  } else if (key == "position" || key == "rotation" || key == "scale") {
    Transform& transform = object.transform();
    // Unlike a position, a scale that leaves out z must not be flat.
    const bool flat = key == "scale" && value.isList() && value.asList().size() == 2;
    // [2, 3] becomes (2, 3, 1).
    const Value full = flat ? toValue(Vec3(fromValue<Vec2>(value), 1)) : value;
    assignments_.push_back({&transform, transform.type().findField(key), full, &scope});
  } else if (key == "children") {
    // Children share their parent's scope; only "use" opens a new one.
    for (const Value& child : value.asList()) build(child, "Object", &object.transform(), scope, false);
  } else if (key == "set") {
    for (const auto& [path, item] : value.asMap()) applyOverride(object, path, item, scope);
  } else if (const TypeInfo* type = types::find(key)) {
    // A list describes several components of one type, numbered from 0; a single map counts as a
    // list of one.
    int ordinal = 0;
    for (const Value& fields : value.isList() ? value.asList() : Value::List{value}) {
      applyComponent(object, *type, ordinal++, fields, scope);
    }
  } else {
    value.fail(unknownName("key or component", key, objectKeys()));
  }
}

// Rewrites a dotted key as nested maps, from the last step back. "Arm/Hand.Light.color: red"
// becomes {Light: {color: red}}, applied to the descendant "Arm/Hand". Without a dot, the value
// itself must be the map of keys.
void SceneBuilder::applyOverride(Object& object, const std::string& key, const Value& value, Scope& scope) {
  const std::vector<std::string> steps = split(key, ".");
  Object* target = object.descendant(steps[0]);
  if (!target) {
    std::vector<std::string> names;
    for (const Object* below : object.subtree(Search::IncludeInactive)) names.push_back(below->name);
    // The first entry is the object itself, which is no descendant to suggest.
    names.erase(names.begin());
    value.fail(unknownName("object", steps[0], names));
  }
  Value node = value;
  for (std::size_t i = steps.size() - 1; i > 0; --i) node = mapOf(steps[i], node);
  apply(*target, node, scope);
}

// Amends the component of this type with the given number, or adds one if there are too few. If a
// template has one Light, a list of two changes that one and adds a second.
void SceneBuilder::applyComponent(Object& object, const TypeInfo& type, int ordinal, const Value& fields,
                                  const Scope& scope) {
  Component* component = nullptr;
  for (const auto& present : object.components()) {
    if (&present->type() == &type && ordinal-- == 0) component = present.get();
  }
  if (!component) {
    component = &object.add(type);
    // The source is kept so that a missing required field can be reported at the place that added
    // the component.
    added_.emplace_back(component, fields);
  }
  for (const auto& [name, value] : fields.asMap()) {
    assignments_.push_back({component, &type.field(name, value), value, &scope});
  }
}

// Runs in the order of queuing. A template's values come before those of the node that uses it, so
// the latter overwrite them.
void SceneBuilder::link() {
  for (const Assignment& assignment : assignments_) {
    Object& object = assignment.component->object();
    naming(object, assignment.value, [&] {
      try {
        assignment.field->set(assignment.component, assignment.value,
                              ScopeResolver(object, *assignment.scope));
      } catch (const MissingObject&) {
        // A fragment leaves such a field unset; other faults still come out.
        if (rigour_ == Rigour::Strict) throw;
      }
    });
  }
  if (rigour_ == Rigour::Strict) checkRequiredFields();
}

void SceneBuilder::checkRequiredFields() const {
  // Pairs are compared by address, so a field counts as given only for that very component. A null
  // value does not count.
  std::set<std::pair<const Component*, const Field*>> given;
  for (const Assignment& assignment : assignments_) {
    if (assignment.field->rule == required && !assignment.value.isNull()) {
      given.emplace(assignment.component, assignment.field);
    }
  }
  for (const auto& [component, source] : added_) {
    for (const Field& field : component->type().fields) {
      if (field.rule != required || given.contains({component, &field})) continue;
      source.fail(fmt::format("{} needs \"{}\"{}{})", component->type().name, field.name, objectPrefix,
                              component->object().path()));
    }
  }
}

std::vector<Object*> SceneBuilder::tops() const {
  std::vector<Object*> objects;
  for (const Top& top : tops_) objects.push_back(top.object);
  return objects;
}

void SceneBuilder::activate() {
  std::vector<Object*> active;
  // Emptied before the World is called, so the destructor leaves these objects alone even if
  // activation throws. Inactive tops are left out of the call but stay in existence.
  for (const Top& top : std::exchange(tops_, {})) {
    if (top.active) active.push_back(top.object);
  }
  World::get().activate(active);
}

}  // namespace mt
