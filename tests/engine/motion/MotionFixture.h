#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "support/LoggedErrors.h"

namespace mt {

// Something to move, with a field of each sort.
class TestLamp : public Component {
 public:
  static void describe(Type<TestLamp>& type) {
    type.field("level", &TestLamp::level)
        .field("color", &TestLamp::color)
        .field("label", &TestLamp::label)
        .method("Note", &TestLamp::Note);
  }

  void Note(const std::string& text) { notes += text; }

  float level = 0;
  Color color;
  std::string label;
  std::string notes;
};

// A lamp on an arm on a stand, in frames of a tenth of a second.
class MotionFixture : public testing::Test {
 protected:
  void SetUp() override {
    scenes::loadText(R"(
- name: Stand
  position: [10, 0, 0]
  children:
    - {name: Arm, position: [0, 5, 0], children: [{name: Bulb, TestLamp: {label: dark}}]}
)");
    stand = findObject("Stand");
    arm = findObject("Arm")->transform();
    lamp = findFirst<TestLamp>();
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) application.frame(0.1f);
  }

  static constexpr float tolerance = 1e-3f;
  LoggedErrors errors;
  Application application{{.quiet = true}};
  Ref<Object> stand;
  Ref<Transform> arm;
  Ref<TestLamp> lamp;
};

}  // namespace mt
