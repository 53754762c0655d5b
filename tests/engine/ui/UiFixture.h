#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "playtest/Driver.h"

namespace mt {

// An 800x600 screen with a canvas whose units are pixels.
class UiFixture : public testing::Test {
 protected:
  // `children` is a YAML list that starts in the first column; `others` are further root objects.
  void show(const std::string& children, const std::string& others = "") {
    scenes::loadText("- name: Canvas\n  Canvas: {}\n  children:" + replaceAll("\n" + children, "\n", "\n  ") +
                     "\n" + others);
    game.step();
  }

  template <class T>
  static T& the(std::string_view path) {
    return *findObject(path, Search::IncludeInactive)->get<T>();
  }

  static std::string selection() { return ui::selected() ? ui::selected()->name : "nothing"; }

  static void expectBounds(std::string_view path, Rect expected) {
    const Rect actual = the<UiRect>(path).screenBounds();
    EXPECT_LT(glm::distance(Vec4(actual.min(), actual.size()), Vec4(expected.min(), expected.size())), 0.1f)
        << path << " is at " << toValue(actual).json();
  }

  Driver game{{.scene = "", .width = 800, .height = 600}};
};

}  // namespace mt
