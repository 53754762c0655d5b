/*
 * Tests how scenes, templates and preferences are read from a content folder and what is reported
 * when they are bad. The fixture writes a lamp template, a good scene and a broken one to a
 * temporary folder, then starts an application on it. Preferences are kept in the same folder, so
 * starting again acts as a restart with the files left in place. Everything logged above Info
 * gathers in complaints.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "playtest/TemporaryFolder.h"

namespace mt {
namespace {

struct Lamp : Component {
  static void describe(Type<Lamp>& type) {
    type.field("bulb", &Lamp::bulb, required).field("watts", &Lamp::watts);
  }
  Ref<Object> bulb;
  int watts = 0;
};
REGISTER_COMPONENT(Lamp);

class Content : public testing::Test {
 protected:
  Content() {
    write("templates/props/Lamp.yaml",
          "{Lamp: {bulb: Bulb, watts: 40}, children: [{name: Bulb, tag: warm}]}");
    // The scene lies in a subfolder but is loaded by its bare name.
    write("scenes/a/Hall.yaml", "[{use: props/Lamp, name: One}]");
    write("scenes/Broken.yaml", "- name: X\n  Lamp: {}");
    start();
  }
  void write(const std::string& path, std::string_view text) const { folder.write(path, text); }
  void start() {
    // Ends any application that is running before it makes the new one.
    app.emplace(AppOptions{.dataDir = folder.path(), .contentDir = folder.path(), .quiet = true});
  }

  TemporaryFolder folder;
  std::string complaints;
  // Declared before the application, so that it hears complaints from startup and outlives the
  // shutdown.
  Subscription logging = log::written.subscribe([this](log::Level level, const std::string& line) {
    if (level != log::Level::Info) complaints += line;
  });
  std::optional<Application> app;
};

TEST_F(Content, EachUseOfATemplateHasItsOwnReferencesAndOverrides) {
  scenes::loadText(R"(
    - {use: props/Lamp, name: One, set: {Bulb.tag: cold, Bulb.children: [{name: Moth}]}}
    - {use: props/Lamp, name: Two, Lamp: {watts: 60}}
    - {use: props/Lamp, name: Three, Lamp: {bulb: One/Moth}})");
  const auto lamps = findAll<Lamp>();
  EXPECT_EQ(lamps[0]->bulb->tag, "cold");
  // The path shows that each copy's bulb is its own and not the one of the first copy.
  EXPECT_EQ(lamps[1]->bulb->path(), "Two/Bulb");
  EXPECT_EQ(lamps[1]->bulb->tag, "warm");
  EXPECT_EQ(lamps[1]->watts, 60);
  // One/Moth skips the Bulb between them: a reference need not spell out each level.
  EXPECT_EQ(lamps[2]->bulb->path(), "One/Bulb/Moth");
  EXPECT_EQ(lamps[2]->watts, 40);
  EXPECT_EQ(instantiate(resources::load<Template>("props/Lamp")).get<Lamp>()->bulb->path(),
            "Lamp(Clone)/Bulb");
  // A template's name must not lead out of the templates folder.
  EXPECT_FALSE(resources::find<Template>("../scenes/Broken"));
}

TEST_F(Content, ALoadCanBeHeldBackAndAFailedOneIsReported) {
  SceneLoad load = scenes::loadAsync("Hall");
  load.allowActivation(false);
  app->frame(0);
  // Loading is finished but for the activation; progress waits at 0.9 and no scene has replaced
  // the unnamed one.
  EXPECT_FLOAT_EQ(load.progress(), 0.9f);
  EXPECT_EQ(scenes::active(), "");
  load.allowActivation(true);
  app->frame(0);
  EXPECT_TRUE(load.done() && findObject("One"));

  load = scenes::loadAsync("Broken");
  app->frame(0);
  // A failed load leaves the earlier scene in place.
  EXPECT_TRUE(load.failed() && findObject("One"));
  EXPECT_EQ(complaints, "content/scenes/Broken.yaml:2: Lamp needs \"bulb\" (object X)");
}

TEST_F(Content, AFailedReloadOfThePresentSceneIsReportedToo) {
  // The active scene already bears the name that is loaded, so the name alone could not tell
  // failure from success.
  scenes::loadText("[]", "Broken");
  const SceneLoad load = scenes::loadAsync("Broken");
  app->frame(0);
  EXPECT_TRUE(load.failed());
}

TEST_F(Content, BackupsAndSwapFilesAreNoResources) {
  for (const char* leftover : {"Hall.yaml~", "Hall.yaml.orig", ".Hall.yaml.swp", "#Hall.yaml#"}) {
    write(std::string("scenes/a/") + leftover, "[]");
  }
  // Had this empty one been taken for the template, the copy made below would have no Lamp.
  write("templates/props/Lamp.yaml~", "{}");
  start();
  EXPECT_THAT(scenes::names(), testing::ElementsAre("Broken", "Hall"));
  EXPECT_TRUE(instantiate(resources::load<Template>("props/Lamp")).tryGet<Lamp>());
  EXPECT_EQ(complaints, "");
}

TEST_F(Content, PreferencesSurviveARestartAndADamagedFileGivesDefaults) {
  preferences::setFloat("Volume", 1);
  preferences::setString("language", "5 \"\n");
  start();
  EXPECT_EQ(preferences::getFloat("Volume"), 1);
  // A value stored as a float is not converted for getInt; the default comes back.
  EXPECT_EQ(preferences::getInt("Volume", -1), -1);
  // The quote and the line break must survive being written to the file and read again.
  EXPECT_EQ(preferences::getString("language"), "5 \"\n");

  // An empty file, one cut off midway, a list where a map belongs, and a number too large for a
  // float.
  for (const char* damaged :
       {"", "{\"Volume\": {\"float\": 1}, \"Mu", "[1]", "{\"Volume\": {\"float\": 1e99}}"}) {
    write("preferences.json", damaged);
    start();
    EXPECT_FALSE(preferences::has("Volume"));
    // Takes the complaint away, so that each file has to cause its own.
    EXPECT_THAT(std::exchange(complaints, ""), testing::HasSubstr("preferences are damaged"));
  }
}

}  // namespace
}  // namespace mt
