/*
 * Cuts into a running fade in with three ways to fade out and checks which completion events
 * follow and in what order. Each case loads a fresh fader that starts by fading in, steps to the
 * half way point, sends the method by name and reads the log its subscriptions wrote.
 */
#include "shell/fades/UIFader.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "playtest/Driver.h"

namespace mt {
namespace {

TEST(UIFader, AFadeOutMeetsARunningFadeInAsItsNameSays) {
  const struct {
    const char* method;
    const char* completed;
    int frames;  // from the call, half way through the fade in
  } cases[] = {
      {"CheckAndFadeOut", "in ", 30}, {"InteruptAndFadeOut", "out ", 30}, {"WaitForFadeOut", "in out ", 90}};
  for (const auto& [method, expected, frames] : cases) {
    Driver game({.scene = ""});
    scenes::loadText("[{use: ui/Canvas, CanvasGroup: {}, UIFader: {m_StartWithFade: true}}]");
    UIFader& fader = *findFirst<UIFader>();
    std::string completed;
    fader.keep(fader.OnFadeInComplete.subscribe([&] { completed += "in "; }));
    fader.keep(fader.OnFadeOutComplete.subscribe([&] { completed += "out "; }));
    game.step(30);
    fader.object().send(method);
    // Four frames early the result must still be open. WaitForFadeOut is due after 90 frames: 30
    // for the rest of the fade in and 60 for a whole fade out.
    game.step(frames - 4);
    EXPECT_NE(completed, expected) << method;
    game.step(120);
    EXPECT_EQ(completed, expected) << method;
    EXPECT_EQ(fader.Visible(), completed == "in ") << method;
  }
}

}  // namespace
}  // namespace mt
