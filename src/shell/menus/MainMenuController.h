#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace mt {

// A stack of screens, each shown and hidden by a flag of its animator.
class MainMenuController : public Component {
 public:
  static void describe(Type<MainMenuController>& type);

  void GoToMenu(Ref<Object> target);
  void GoBack();
  void GoToScene(const std::string& levelName);
  const std::vector<Ref<Object>>& NavigationHistory() const { return m_navigationHistory; }

  std::string m_animationPropertyName;
  Ref<Object> m_initialScreen;

 private:
  void onCreate() override { m_navigationHistory = {m_initialScreen}; }
  void show(Object* screen, bool shown) const;

  std::vector<Ref<Object>> m_navigationHistory;  // never empty; the top is last
};

}  // namespace mt
