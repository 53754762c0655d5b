/*
 * Tests helper functions and small state records one by one, with no shared path between them. A
 * test that needs objects loads its own scene from inline text, and the one on translation swaps
 * the content folder and restarts the game before it looks anything up.
 */
#include "state/Utils.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Selectable.h"
#include "state/Run.h"
#include "state/records/GlobalSave.h"
#include "state/rig/customCharSkinController.h"
#include "support/RunFixture.h"

namespace mt {
namespace {

using Utilities = RunFixture;

TEST_F(Utilities, TranslatesOnlyWhenAnotherLanguageIsPreferred) {
  // The link has to go first, or the Japanese file would be written through it into the real
  // content.
  std::filesystem::remove(folder / "content/text");  // a link to the real folder
  std::filesystem::create_directory(folder / "content/text");
  std::filesystem::copy(SOURCE_CONTENT_DIR "/text/actions.yaml", folder / "content/text");
  std::ofstream(folder / "content/text/Japanese.yaml") << R"("Aye, Captain.": はい、船長。)";
  restart();

  // Without a preferred language the text comes back untouched, spaces included. With one it is
  // trimmed before the lookup, so " Nay. ", which has no entry, returns as "Nay.".
  EXPECT_EQ(Utils::LocalizationHelper(" Aye, Captain. "), " Aye, Captain. ");
  preferences::setString("language", "French");
  EXPECT_EQ(Utils::LocalizationHelper(" Aye, Captain. "), "はい、船長。");
  EXPECT_EQ(Utils::LocalizationHelper(" Nay. "), "Nay.");
}

TEST_F(Utilities, ListsResourcesByFolderAndTypeInAnyCase) {
  // Folder and extension match in any case, but the names come back in their real case and without
  // extension. The folder counts from the root, so "Swipe/" alone finds nothing below.
  EXPECT_THAT(Utils::LoadResourceNames("image/swipe/", ".PNG"),
              testing::AllOf(testing::Contains("Image/Swipe/tape"),
                             testing::Each(testing::StartsWith("Image/Swipe/"))));
  EXPECT_THAT(Utils::LoadResourceNames("Image/Swipe/", ".wav"), testing::IsEmpty());
  EXPECT_THAT(Utils::LoadResourceNames("Swipe/", ".png"), testing::IsEmpty());
}

TEST_F(Utilities, RewiresOneNeighbour) {
  scenes::loadText("[{name: A, Selectable: {}}, {name: B, Selectable: {}}]");
  const auto a = findObject("A")->get<Selectable>(), b = findObject("B")->get<Selectable>();
  Utils::ReNavButton(*a, b, "UP");
  // An unknown direction is taken as down: after both calls A has B above it, itself below it, and
  // still nothing on its left.
  Utils::ReNavButton(*a, a, "sideways");
  EXPECT_EQ(std::tuple(a->up.get(), a->down.get(), a->left.get()), std::tuple(b.get(), a.get(), nullptr));
}

TEST_F(Utilities, ScrubsAFileName) {
  EXPECT_EQ(Utils::ScrubStringForFileSystem("../Zoë's: \"dad\"\n"), "..Zoë's dad");
}

TEST_F(Utilities, FindsWhatIsSwitchedOffAndGivesItASound) {
  scenes::loadText("[{name: A, Selectable: {}, children: [{name: B, active: false, Selectable: {}}]}]");
  Object& root = *findObject("A");
  EXPECT_EQ(Utils::FindInactive<Selectable>(root.transform(), "B"), root.child("B")->tryGet<Selectable>());
  EXPECT_FALSE(Utils::FindInactive<Selectable>(root.transform(), "C"));
  EXPECT_TRUE(Utils::AddAudio(root, resources::load<AudioClip>("Audio/SFX/bell"), true, true, 1).isPlaying());
}

TEST_F(Utilities, HandsTakeTheBuiltDadsSkinButNeverTheStandInsRed) {
  const auto tone = [&] {
    // Reloading makes a fresh controller for every reading, and the frame that follows lets it
    // pick its colour.
    scenes::loadText("[{name: Hands, customCharSkinController: {skinTone0: dad/Skin}}]");
    wait(frameLength);
    return findFirst<customCharSkinController>()->skinTone0->color();
  };
  // A red has little green in it, so this rules red out before the dad has been given a colour of
  // his own.
  EXPECT_GT(tone().g, 0.5f);
  currentRun::dad().partArray[0].m_mainColor = {0.25f, 0.125f, 0, 1};
  EXPECT_EQ(tone(), (Color{0.25f, 0.125f, 0, 1}));
}

TEST_F(Utilities, RecordsSumTheirRangesAndListADateOnce) {
  DateInfo date;
  date.SetMinMaxPoints("Vorov", -40, 50);
  date.SetMinMaxPoints("Voz", -5, 10);
  // The lows and the highs add up separately: -40 - 5 = -45 and 50 + 10 = 60.
  EXPECT_EQ(std::pair(date.MinPoints(), date.MaxPoints()), std::pair(-45, 60));

  GlobalSave global;
  for (int twice = 0; twice < 2; ++twice) global.AddDadDate("VozDate1");
  EXPECT_THAT(global.CompletedDadDates, testing::ElementsAre("VozDate1"));
}

}  // namespace
}  // namespace mt
