#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace mt {

// Turns the text of a scene or template into objects, which stay inactive until activate(). If it is dropped
// before that, as on an error, they go with it.
class SceneBuilder {
 public:
  // A template that is checked alone may leave objects and required fields to the scene that uses it.
  enum class Rigour { Strict, Fragment };

  explicit SceneBuilder(Rigour rigour = Rigour::Strict);
  ~SceneBuilder();

  Object& add(const Value& node, const std::string& defaultName, Transform* parent = nullptr);
  // Sets every field, now that all references have something to point at.
  void link();
  std::vector<Object*> tops() const;
  void activate();

 private:
  // The objects written in one file, under the names they have there.
  struct Scope {
    const Scope* outer = nullptr;
    std::vector<std::pair<std::string, Object*>> objects;
    std::vector<const Scope*> inner;
  };
  struct Assignment {
    Component* component;
    const Field* field;
    Value value;
    const Scope* scope;
  };
  struct Top {
    Object* object;
    bool active = true;
  };
  class ScopeResolver;

  Object& build(const Value& node, const std::string& defaultName, Transform* parent, Scope& scope, bool top);
  void apply(Object& object, const Value& node, Scope& scope);
  void applyKey(Object& object, const std::string& key, const Value& value, Scope& scope);
  void applyOverride(Object& object, const std::string& key, const Value& value, Scope& scope);
  void applyComponent(Object& object, const TypeInfo& type, int ordinal, const Value& fields,
                      const Scope& scope);
  void checkRequiredFields() const;

  Rigour rigour_;
  std::deque<Scope> scopes_{1};
  std::vector<Top> tops_;
  std::vector<Assignment> assignments_;
  std::vector<std::pair<Component*, Value>> added_;
  int depth_ = 0;
};

}  // namespace mt
