/*
 * Runs the developer tools and some services in a game started by Driver, mostly in workshop
 * scenes made for them. A test drives the game with a short script or through its objects, then
 * looks at the log, the files in the data folder, the objects or the drawn pixels. Tests that put
 * files in place restart the game afterwards, because the tools take them up at the start.
 * Messages that count as errors are allowed before the step that logs them.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Png.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Reporting.h"
#include "engine/storage/Files.h"
#include "engine/storage/Nrbf.h"
#include "engine/ui/Image.h"
#include "playtest/Driver.h"
#include "shell/developer/Knot.h"
#include "shell/developer/Probes.h"
#include "shell/services/ResourcesPreloader.h"
#include "shell/services/SteamManager.h"
#include "state/MainGameController.h"
#include "state/Run.h"
#include "state/saving/StandaloneSaveHelper.h"

namespace mt {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Looked up at each call, so the tests use it while their Driver is there.
std::string inData(const std::string& path) { return app::options().dataDir + "/" + path; }

TEST(DeveloperTools, TheDevLineLogsEverythingUnderAClickAndTakesTyping) {
  Driver game({.scene = "ToolWorkshop"});
  // The order matters: the first click lands on nothing and must log the check alone, before the
  // click on Show logs a hit. That hit is written as the object's path, followed by the path of
  // the parent above it.
  game.run(R"(
    expect text "DEV LINE"
    expect log "Probes has been activated"
    click 0.02 0.98
    expect log "Checking! Any hits?"
    expect not log "Clicked on"
    click Show
    expect log "Clicked on: ==== Root>Menu>Show //// Root>Menu //// "
    key `
    wait 0.1
    type "xyzzy"
    expect text "xyzzy")");
  EXPECT_FALSE(findObject("Debugger"));
}

TEST(DeveloperTools, ProbesReadTheirFilesAndShrugAtMissingOnes) {
  Driver game({.scene = "ToolWorkshop"});
  EXPECT_TRUE(game.logged("couldn't find it!!"));
  EXPECT_FALSE(findFirst<GlobalSaveTest>()->testGlobal);

  // Width and height differ, so the height of 5 below shows that the picture came from this file
  // and the right way up.
  writePng(inData("tumblewicktestscreenshot.png"), Bitmap(3, 5));
  files::makeFolders(inData("inspect"));
  files::replace(inData("inspect/ver1_global2.biz"), nrbf::serialize(GlobalSave{.TimesFinished = 4}));
  game.restart();
  EXPECT_EQ(findObject("FromFile")->get<Image>()->texture->height(), 5);
  // value() throws when nothing was read, which fails the test instead of reading an empty
  // optional.
  EXPECT_EQ(findFirst<GlobalSaveTest>()->testGlobal.value().TimesFinished, 4);

  // A damaged file must leave the probe empty, not with the 4 from the earlier start.
  files::replace(inData("inspect/ver1_global2.biz"), "sawdust");
  game.restart();
  EXPECT_FALSE(findFirst<GlobalSaveTest>()->testGlobal);
}

TEST(DeveloperTools, TheBenchSavesShowsAndResumesARun) {
  Driver game({.scene = "Blank"});
  game.run("scene VorovDate1 \n wait 1");
  currentRun::playerName() = "Sam";
  // Loads the workshop directly, without a swipe, after a date has been played and the player
  // named, so there is a run to save.
  scenes::load("ToolWorkshop");
  game.run("wait 0.1 \n click Save \n wait 0.1 \n click Show");
  EXPECT_TRUE(StandaloneSaveHelper::hasSingleSaveFile());
  EXPECT_EQ(findObject("LoadThumbTest")->get<Image>()->sprite->size.x, MainGameController::thumbnailWidth);
  // Names the date in the run by hand, so that Play has it to resume.
  currentRun::scene() = "VorovDate1";
  game.run("click Play \n until scene VorovDate1");
}

TEST(DeveloperTools, TwoPressesMakeOneSweepOverTheTextSizes) {
  Driver game({.scene = "SettingsWorkshop", .width = 320, .height = 180});
  // The second press falls within the sweep that the first began. Had it started another, the
  // folder could hold more than one picture for each size.
  game.run("key s \n wait 1 \n key s");
  // The canvas is away during the sweep and must be back once it is over.
  EXPECT_FALSE(findObject("iPhoneX_Canvas"));
  game.wait(6);
  const std::string stem = "Default Resolution_SettingsWorkshop_";
  // ElementsAre also fixes the number of files at three, one for each text size; only the start of
  // each name is compared.
  EXPECT_THAT(files::list(inData("ScreenshotFolder/SettingsWorkshop")),
              ElementsAre(StartsWith(stem + "0_MEDIUM_"), StartsWith(stem + "1_LARGE_"),
                          StartsWith(stem + "2_XTRA_")));
  EXPECT_TRUE(findObject("iPhoneX_Canvas"));
}

TEST(DeveloperTools, TheTitleSafeBandsAreRedThenYellow) {
  Driver game({.scene = "AspectWorkshop", .width = 640, .height = 360});
  const Bitmap picture = screen::capture();
  // The bands meet near a twentieth of the height, 360 / 20 = 18, so row 17 lies in the outer band
  // and row 19 in the inner.
  const Pixel plain = picture.at(200, 50), outer = picture.at(200, 17), inner = picture.at(200, 19);
  EXPECT_EQ(plain, Pixel::from(colors::teal));
  // Both bands are judged by how they shift the teal beneath: red raises red and lowers green,
  // yellow raises both.
  EXPECT_TRUE(outer.r > plain.r && outer.g < plain.g);
  EXPECT_TRUE(inner.r > plain.r && inner.g > plain.g);
  // The same twentieth of the width is 640 / 20 = 32, so 33 columns in from the right edge is just
  // inside the inner band.
  EXPECT_EQ(picture.at(639 - 33, 100), inner);
}

TEST(DeveloperTools, KnotsKnowTheirKeysAndAncestors) {
  // Each knot is given its parent by address, so the parent is declared first and outlives it.
  Knot top("intro", 0), middle("intro", 12, &top), bottom("end", 3, &middle);
  // The underscores show the depth, counted from 1, and the number is left out when it is 0:
  // "intro" with 12 at depth 2 gives "__intro12".
  EXPECT_EQ(top.outline(), "_intro||__intro12||___end3||");
  EXPECT_EQ(bottom.findParentAtDepth(1), &top);
  // The bottom knot is itself at depth 3, and a knot is not its own parent.
  EXPECT_EQ(bottom.findParentAtDepth(3), nullptr);
}

TEST(ResourcesPreloader, AnswersFromItsTreeOnlyWhenTheFoldersAreThere) {
  Driver game({.scene = "ToolWorkshop"});
  // Without the folders, the request is still answered, for a name that the tree does not have
  // further down.
  EXPECT_TRUE(ResourcesPreloader::Instance()->Load("Audio/Music/Hub"));

  files::makeFolders(inData("Quillmere/ResourcesPreloaded/Audio/SFX"));
  game.restart();
  const Ref<ResourcesPreloader> preloader = ResourcesPreloader::Instance();
  // Either slash separates folders, and the name comes back with forward ones.
  EXPECT_EQ(preloader->Load("Audio\\Music/Town")->name, "Audio/Music/Town");
  // A sound effect is asked for by its bare name; its full path fails below.
  EXPECT_EQ(preloader->Load("bell")->name, "Audio/SFX/bell");
  game.allow("Couldn't find");
  // Hub was found before the folders existed, and "town" differs from Town only in its case.
  for (const char* path : {"Audio/Music/Hub", "Audio/Music/town", "Audio/SFX/bell"})
    EXPECT_FALSE(preloader->Load(path)) << path;
  EXPECT_TRUE(game.logged("Couldn't find SFX/bell"));
}

TEST(Services, MessagesAreLoggedButTokensAreNot) {
  Driver game({.scene = "Blank"});
  // The log may say that a token came, but must not hold its value.
  reporting::tokenReceived.raise("s3cret");
  reporting::messageReceived.raise({"the Lodge"});
  game.run(R"(
    expect log "registration token"
    expect not log s3cret
    expect log "Received a new message from: the Lodge")");

  // The two names are joined by an underscore in the report, which carries the progress of 2 but
  // not the goal of 5.
  SteamManager::SetAchievementProgress("Alpha", "Beta", 2, 5, false, 0);
  EXPECT_EQ(analytics::reports().back(),
            (analytics::Report{analytics::Milestone::AchievementStep, "Alpha_Beta", 2}));
}

TEST(Services, AFailedDependencyCheckOnlyLogs) {
  Driver game({.scene = ""});
  *reporting::dependencyStatus = 3;
  // Both the status and this permission are set before the scene loads, so they are in place when
  // the failure is logged.
  game.allow("dependency status 3");
  scenes::load("Blank");
  game.step(3);
  EXPECT_TRUE(game.logged("Push messaging is unavailable"));
  EXPECT_TRUE(game.logged("Crash reporting is unavailable"));
}

}  // namespace
}  // namespace mt
