/*
 * Plays the dad creator through a scripted Driver, by mouse, touch, controller and keyboard, and
 * checks what reaches the run, the save and the stage of the first house. A typical case picks
 * styles and colours on the rig, names him with typeName(), leaves with confirm() and then often
 * calls reloadSave(), so that the checks read what was saved. Those steps depend on their order:
 * typeName() moves from the pickers to the name page, and confirm() expects to be on that page.
 * The rig belongs to the creator's scene, so colours to compare later are copied before
 * confirming.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Ui.h"
#include "hub/creator/BuildADadController.h"
#include "playtest/Driver.h"
#include "state/MainGameController.h"
#include "state/Run.h"
#include "state/records/DateHistory.h"
#include "state/records/DateInfo.h"
#include "state/records/GlobalSave.h"
#include "state/records/Ririrod.h"
#include "state/rig/Rig.h"

namespace mt {
namespace {

// Starts each test in the creator's scene. The helpers look objects up afresh on every call
// instead of keeping references, so they go on working after a scene has been loaded again.
class Creator : public testing::Test {
 protected:
  // The driver is declared last but is still built before this body runs. The wait gives the scene
  // time to start before the first click.
  Creator() { game.wait(0.3f); }

  static MainGameController& controller() { return *MainGameController::Instance(); }
  static BuildADadController& creator() { return *findFirst<BuildADadController>(); }
  // The part as the rig shows it now; savedStyle() reads the run instead, which is what counts
  // after a confirm or a reload. Both dereference what they find, so the type must exist.
  static Part& part(const std::string& type) { return *findObject("Rig/" + type)->get<Part>(); }
  static std::string focus() { return ui::selected()->name; }
  static std::string savedStyle(const std::string& type) { return currentRun::dad().findPart(type)->key; }

  void open(const std::string& tab) { game.run(fmt::format("click Tabs/{}\nwait 0.2", tab)); }
  // Opens the tab first, since each picker belongs to its own tab. The path is quoted because
  // control names contain spaces, as in "Hair picker/Colours/Colour 13".
  void pick(const std::string& tab, const std::string& control) {
    open(tab);
    game.run(fmt::format("click \"{} picker/{}\"", tab, control));
  }
  // Tiles are named by number, so the key is turned into its style number through the part's own
  // catalogue. Tests can then name a style without knowing its place in the list. The tab and the
  // part type are separate because they differ, as with "Build" and "bod".
  void pickStyle(const std::string& tab, const std::string& type, const std::string& key) {
    pick(tab, fmt::format("Styles/Style {}", part(type).partType->GetStyleID(key)));
  }
  void press(const std::string& device, std::initializer_list<const char*> names) {
    for (const char* name : names) game.run(fmt::format("{} {}\nwait 0.1", device, name));
  }
  // Relies on the first name having the focus once the name page is open, and on Tab leading to
  // the last name. Text is added to what a field already holds, so an empty string leaves it as it
  // was.
  void typeName(const std::string& first, const std::string& last) {
    game.run("click Next\nwait 0.3");
    game.type(first);
    press("key", {"Tab"});
    game.type(last);
    game.step(2);
  }
  // The default is where a new dad goes; a rebuild ends in another scene and has to name it. Fails
  // if that scene has not come within the 8 of the until command.
  void confirm(const std::string& scene = "NewHouse") {
    game.run(fmt::format("click Confirm\nuntil scene {} within 8", scene));
  }
  // Reads on in the first house until his picture stands on the stage, and tells whether it is `picture`.
  bool onStage(const Asset<Texture>& picture) {
    game.run("read first until text \"Who has them?\"");
    // Compares the texture itself, so an image that merely looks alike does not count.
    return std::ranges::any_of(findAll<Image>(),
                               [&](const Image* image) { return image->texture == picture; });
  }
  bool heIsOnStage() { return onStage(currentRun::portrait()); }
  // Restarts the game and loads the save again, so that later checks do not pass on values left in
  // memory.
  void reloadSave() {
    game.run("restart\nwait 0.1");
    controller().LoadInitialSave();
  }
  // Every choice here counts towards the dad whom the creator recognises in itsBarty. The first
  // name is typed with its capitals reversed, so the match must not depend on the case typed.
  void buildTheLodgesDad() {
    pickStyle("Build", "bod", "slim parka");
    pickStyle("Hair", "hair", "fluffed");
    pickStyle("Eyes", "eyes", "zelk");
    pickStyle("Nose", "nose", "bulby");
    pickStyle("Mouth", "mouth", "smirky");
    pickStyle("Brows", "brows", "furrow");
    pickStyle("Glasses", "glasses", "bifoc");
    pick("Outfit", fmt::format("Styles/Style {}", creator().clothes->closet->GetStyleID("elm creek top")));
    typeName("bARTY", "Gorrick");
  }
  // Writes a date straight into the saved history without playing it. The list is a dad's name,
  // with a label after it where the outcome matters.
  static void recordDate(const std::string& list, const std::string& scene) {
    controller().GlobalSave().AllDadDateHistory.DadDateMap[list].push_back(DateInfo::forScene(scene));
  }

  Driver game{{.scene = "BuildADad"}};
};

TEST_F(Creator, ADadBuiltByMouseIsSavedWithHisPicture) {
  pick("Face", "Colours/Colour 13");
  pickStyle("Build", "bod", "slim");
  pick("Outfit", "Styles/Style 0");
  pickStyle("Hair", "hair", "afro");
  pick("Hair", "Colours/Colour 13");
  pick("Hair", "Detail");
  // Copied now, because confirming leaves the scene that holds the rig.
  const Color skin = part("head").mainColor, hair = part("hair").mainColor;
  typeName("Adad", "Dunwood");  // A and D are steering keys elsewhere
  confirm();
  EXPECT_TRUE(heIsOnStage());

  reloadSave();
  EXPECT_EQ(currentRun::texts()["PlayerName"], "Adad Dunwood");
  EXPECT_EQ(savedStyle("bod"), "slim");
  EXPECT_EQ(savedStyle("hair"), "afro");
  // The click on Detail switched this off, and the save has to remember it.
  EXPECT_FALSE(currentRun::dad().findPart("hair")->hair);
  EXPECT_EQ(currentRun::dad().GetSkinTone(), skin);
  EXPECT_LT(currentRun::portraitFile().size(), 250'000u);

  const Bitmap portrait = currentRun::portrait()->read();
  ASSERT_EQ(portrait.width, 1000);
  ASSERT_EQ(portrait.height, 1000);
  // Rows count upward: the picture is clear near the top left corner, while he reaches the bottom
  // edge at row 0, with his forehead at 760 and his hair above it at 860.
  EXPECT_EQ(portrait.at(100, 900).a, 0);
  EXPECT_EQ(portrait.at(500, 0).a, 255);
  EXPECT_EQ(portrait.at(500, 760), Pixel::from(skin));  // the forehead
  EXPECT_EQ(portrait.at(500, 860), Pixel::from(hair));
}

TEST_F(Creator, ByFingerAloneHeIsNamedOnTheLetterGrid) {
  game.run(R"(tap Tabs/Glasses
    wait 0.2
    tap "Glasses picker/Styles/Style 1"
    tap Next
    wait 0.3
    tap Suggest
    expect not TextField@FirstName.text == "")");
  // Suggest has filled in a name, which would otherwise stand before the letters tapped below.
  findObject("FirstName")->get<TextField>()->setText("");
  findObject("LastName")->get<TextField>()->setText("");
  // Capitals come by themselves at the start of a name and after a hyphen or a space, which gives
  // J-P, De and Mc; only the G needs Shift. The x is there to be erased.
  for (const char* control : {"Key j", "Key -", "Key p", "Key x", "Erase", "LastName", "Key d", "Key e",
                              "Space", "Key m", "Key c", "Shift", "Key g", "Key o", "Confirm"}) {
    game.run(fmt::format("tap \"{}\"", control));
  }
  game.until("scene NewHouse", 8);
  EXPECT_TRUE(heIsOnStage());
  EXPECT_EQ(currentRun::texts()["PlayerName"], "J-P De McGo");
  EXPECT_EQ(savedStyle("glasses"), "circular");
}

TEST_F(Creator, ByControllerAlone) {
  press("pad", {"dpdown", "dpdown", "dpright"});
  EXPECT_TRUE(game.holds("text \"Parted hair\""));
  press("pad", {"dpup"});
  EXPECT_EQ(focus(), "Style 0");
  press("pad", {"dpdown", "a", "dpleft"});
  EXPECT_EQ(focus(), "Hair");  // not the tab that happens to lie beside the tile
  press("pad", {"a", "dpdown", "dpdown", "a", "b"});
  EXPECT_EQ(focus(), "Hair");
  // Nine steps down lead from the Hair tab to Next. The a then opens the name page, and b comes
  // back with the focus still on Next.
  for (int i = 0; i < 9; ++i) press("pad", {"dpdown"});
  press("pad", {"a", "b"});
  EXPECT_EQ(focus(), "Next");
  // Of the three presses in a row only the last writes a letter, the A; the b comes from the step
  // to the right. The last name likewise gets one letter from two presses.
  press("pad", {"a", "a", "a", "dpright", "a", "dpup", "dpright"});
  EXPECT_EQ(focus(), "LastName");
  press("pad", {"a", "a", "dpdown", "dpdown", "dpdown", "dpdown", "dpright", "a"});
  game.until("scene NewHouse", 8);
  EXPECT_TRUE(heIsOnStage());
  EXPECT_EQ(currentRun::texts()["PlayerName"], "Ab A");
  EXPECT_EQ(savedStyle("hair"), "bun");
  EXPECT_EQ(currentRun::dad().GetHairColor(), resources::load<Palette>("Hair")->colors[0]);
}

TEST_F(Creator, ByKeyboardAloneArrowsLeaveANameOnlyAtItsEnds) {
  press("key", {"Return", "Right", "Right", "Return", "Down", "Down", "Down", "Down", "Down", "Return"});
  game.type("Al");
  // After typing, the caret is behind the l. Left and Right only move it within the name, so the
  // focus stays.
  press("key", {"Left", "Right"});
  EXPECT_EQ(focus(), "FirstName");
  // At the end of the name Right goes on to the next field, and Left comes back from there.
  press("key", {"Right", "Left"});
  EXPECT_EQ(focus(), "FirstName");
  press("key", {"Right", "Return", "Return"});
  game.until("scene NewHouse", 8);
  EXPECT_TRUE(heIsOnStage());
  // No last name was typed, and the run supplies McDad.
  EXPECT_EQ(currentRun::texts()["PlayerName"], "Al McDad");
  EXPECT_EQ(savedStyle("bod"), "slim");
}

TEST_F(Creator, PickersAgreeWithTheDadAndWithEachOther) {
  pick("Build", "Colours/Colour 2");
  const Color chosen = part("bod").mainColor;
  open("Nose");  // opening it for the first time keeps the skin
  EXPECT_EQ(part("nose").mainColor, chosen);
  // Skin is shared between the parts, so a colour picked under Nose also replaces the one picked
  // under Build. Picking Colour 2 there again must therefore act, not pass as already chosen.
  pick("Nose", "Colours/Colour 9");
  pick("Build", "Colours/Colour 2");  // which is not still on
  EXPECT_EQ(part("head").image().material->getColor("_Color0"), chosen);
  EXPECT_NE(part("hair").mainColor, chosen);

  pick("Hair", "Detail");
  pick("Hair", "Colours/Colour 1");
  // The detail was switched off before the colour was picked, and a new colour must not bring it
  // back.
  EXPECT_EQ(part("hair").image().material->getColor("_AlphaColor").a, 0);
  // The styles form a ring: back from the first is Style 11, the last, and on from there is index
  // 0 again.
  pick("Hair", "Title/Previous");
  game.run("expect text \"No hair\"\nexpect \"Toggle@Hair picker/Styles/Style 11.isOn\" == true");
  pick("Hair", "Title/Following");
  EXPECT_EQ(part("hair").styleIndex, 0);

  // Opened before and after the change of build, so that tiles which already exist have to follow
  // it too.
  open("Outfit");
  pickStyle("Build", "bod", "slim parka");
  open("Outfit");
  // The build "slim parka" wears the outfits cut for "slim", on the rig as well as on the
  // mannequins in the tiles.
  EXPECT_EQ(findObject("Rig/clothes")->get<Image>()->sprite->name, "Image/Outfits/apron-slim");
  EXPECT_EQ(findObject("Style 1/Window/Mannequin/clothes")->get<Image>()->sprite->name,
            "Image/Outfits/flannel-slim");
}

TEST_F(Creator, TheStageShowsTheDefaultDadUntilOneIsBuilt) {
  game.run("scene NewHouse");
  EXPECT_TRUE(onStage(Texture::named("Image/Dad/default")));
}

// The stand-in is a drawing of the dad that the creator first offers, so a player who takes him as he is sees
// the same man before and after. Compared in blocks of 50 pixels: the drawing and the rig differ in detail.
TEST_F(Creator, TheDefaultDadIsTheOneTheCreatorStartsFrom) {
  typeName("Pat", "Lumley");
  confirm();
  const Bitmap built = currentRun::portrait()->read(), stand = Texture::named("Image/Dad/default")->read();
  ASSERT_EQ(built.width, stand.width);
  ASSERT_EQ(built.height, stand.height);
  constexpr int block = 50;
  int worst = 0;
  for (int top = 0; top + block <= built.height; top += block) {
    for (int left = 0; left + block <= built.width; left += block) {
      std::array<int, 4> sum{};
      for (int y = top; y < top + block; ++y) {
        for (int x = left; x < left + block; ++x) {
          const Pixel a = built.at(x, y), b = stand.at(x, y);
          // Colours are weighted by alpha, so the colour stored in a clear pixel does not count.
          const float seenA = a.a / 255.0f, seenB = b.a / 255.0f;
          sum[0] += int(a.r * seenA - b.r * seenB), sum[1] += int(a.g * seenA - b.g * seenB);
          sum[2] += int(a.b * seenA - b.b * seenB), sum[3] += a.a - b.a;
        }
      }
      // Differences keep their sign while they are summed, so small shifts of a line cancel out
      // within a block. A sum of 100,000 over 2500 pixels gives 40, which already fails.
      for (const int channel : sum) worst = std::max(worst, std::abs(channel) / (block * block));
    }
  }
  EXPECT_LT(worst, 40) << "out of 255, in the block that differs most";
}

TEST_F(Creator, MinigameHandsTakeHisSkinTone) {
  pick("Face", "Colours/Colour 11");
  // Puts the dad into the run as he stands on the rig, without going through the name page.
  currentRun::dad() = creator().BuildRirirod();
  const Color skin = part("head").mainColor;
  scenes::loadText(
      "- {name: Hands, customCharSkinController: {skinTone0: dad/Skin, MultiplyColor: [0.5, 1, 1, 1]}}");
  game.step();
  // The tint goes into the shared material, which is loaded here by the same name. Only red is
  // halved: a red of 0.8 becomes 0.4, while green and blue stay.
  EXPECT_EQ(resources::load<Material>("dad/Skin")->color(), (Color{skin.r / 2, skin.g, skin.b, 1}));
}

TEST_F(Creator, OddNamesAreKeptAsTyped) {
  // The same text goes into both fields, but playerName() holds only the first name, so one copy
  // is expected. It is cut at 16 characters, and an empty one becomes Dad. Markup and path
  // characters stay as they are.
  const std::pair<std::string, std::string> typedAndKept[] = {{"", "Dad"},
                                                              {std::string(90, 'W'), std::string(16, 'W')},
                                                              {"山田たろう", "山田たろう"},
                                                              {"<b>{$x}../../", "<b>{$x}../../"}};
  for (const auto& [typed, kept] : typedAndKept) {
    // Confirming has left the creator, so each name needs the scene anew.
    game.run("scene BuildADad");
    typeName(typed, typed);
    EXPECT_FALSE(game.holds("overflow")) << typed;
    confirm();
    reloadSave();
    EXPECT_EQ(currentRun::playerName(), kept);
  }
}

TEST_F(Creator, ARebuildStartsFromTheSavedDadAndKeepsTheRun) {
  pickStyle("Whiskers", "facial hair", "full");
  typeName("Gus", "Plumb");
  confirm();
  // Gives the run a past: one finished date, a number and a scene, which the rebuild must leave
  // alone.
  currentRun::date() = DateInfo::forScene("ZovuDate1");
  controller().FinishDate();
  currentRun::setNumber("Biscuits", 3);
  currentRun::scene() = "ShittyLevelSelect";
  ASSERT_TRUE(controller().SaveImmediate(false));

  reloadSave();
  const std::vector<std::uint8_t> oldPortrait = currentRun::portraitFile();
  // This text in the run tells the creator to start from the saved dad, and it must be back to
  // False once he is confirmed.
  currentRun::texts()["RebuildADad"] = "True";
  game.run("scene BuildADad");
  pickStyle("Hair", "hair", "bald");
  // The fields hold the saved name, so "tav" is added to "Gus" and the last name stays Plumb.
  typeName("tav", "");
  // A rebuild ends in the main menu and not in the first house, where a new run begins.
  confirm("MainMenu");

  reloadSave();
  EXPECT_EQ(currentRun::texts()["PlayerName"], "Gustav Plumb");
  EXPECT_EQ(savedStyle("facial hair"), "full");
  EXPECT_EQ(savedStyle("hair"), "bald");
  EXPECT_NE(currentRun::portraitFile(), oldPortrait);
  EXPECT_EQ(currentRun::number("Biscuits"), 3);
  EXPECT_EQ(currentRun::dates().DateList("Zovu")->size(), 1u);
  EXPECT_EQ(currentRun::scene(), "ShittyLevelSelect");
  EXPECT_EQ(currentRun::texts()["RebuildADad"], "False");
}

TEST_F(Creator, TheLodgeAsksOnlyAfterBothDatesAndTheFirstAnswerHolds) {
  buildTheLodgesDad();
  EXPECT_TRUE(game.holds("BuildADadController.itsBarty == true"));
  recordDate("Raduvi", "RaduviDate3");
  // Raduvi's date counts at once, but Revovi's does not under this label; the same date under the
  // other label completes the pair.
  recordDate(std::string("Revovi") + DateHistory::fuckedLabel, "RevoviDate2");
  EXPECT_FALSE(BuildADadController::CanDoCultEnding());
  recordDate(std::string("Revovi") + DateHistory::unfuckedLabel, "RevoviDate2");

  // Counts the saves by their log line. The subscription must stay alive until the scene has
  // changed.
  int saves = 0;
  const Subscription counting = log::written.subscribe(
      [&](log::Level, const std::string& line) { saves += line.starts_with("RirirodToSave"); });
  // Once the Lodge is chosen, the call that would send him home must neither save a second time
  // nor change where he goes.
  game.run(R"(click Confirm
    wait 0.5
    expect not overflow
    click "Go to the Lodge"
    call BuildADadController.SaveDadAndContinue
    until scene CultEnding within 8)");
  EXPECT_EQ(saves, 1);
}

TEST_F(Creator, WithoutTheDatesTheLodgesDadJustGoesHome) {
  buildTheLodgesDad();
  confirm();
}

TEST_F(Creator, EveryControlIsInReachAtEverySize) {
  // A control passes if its width is not clipped by the window around it and if a hit at its
  // centre lands on it or on something inside it, which shows that nothing covers it.
  const auto expectWhole = [&](const std::string& where) {
    EXPECT_FALSE(game.holds("overflow")) << where;
    for (const Selectable* control : findAll<Selectable>()) {
      const Rect box = control->rect().screenBounds();
      EXPECT_NEAR(box.intersection(ui::windowOf(control->rect())).width, box.width, 1) << where;
      if (control->name() == "Divider" || control->feedback == Selectable::Feedback::None)
        continue;  // unseen
      const Ref<Object> hit = ui::hitAt(box.center());
      EXPECT_TRUE(hit && hit->transform().isUnder(control->transform())) << where << control->object().path();
    }
  };
  using enum PlayerPrefResizer::SizeScale;
  // Each shape of screen is paired with one text size, and every tab is tried on it.
  for (const auto& [screen, scale] :
       {std::pair{"1280x720", XTRA}, {"1600x720", LARGE}, {"960x720", MEDIUM}}) {
    game.run(fmt::format("resize {}", screen));
    PlayerPrefResizer::SetSizeScale(scale);
    for (const Object* tab : findObject("Tabs")->children()) {
      open(tab->name);
      const bool hasColours = tab->name != "Outfit";
      EXPECT_TRUE(findObject("Styles")) << tab->name;
      // At the medium size styles and colours share a page. At the larger sizes the colours have
      // one of their own, which the right shoulder button opens below.
      EXPECT_EQ(bool(findObject("Colours")), hasColours && scale == MEDIUM) << tab->name;
      expectWhole(screen + tab->name);
      press("pad", {"rightshoulder"});
      EXPECT_EQ(bool(findObject("Colours")), hasColours) << tab->name;
      expectWhole(screen + tab->name);
    }
    game.run("click Next\nwait 0.4");
    expectWhole(screen);
    // Back to the tabs, which the next size starts from.
    game.run("click Back\nwait 0.3");
  }
}

TEST_F(Creator, TheCatalogueHoldsTheDefaultDadAndEveryOutfitInEveryBuild) {
  // Saves keep the default's own names for two part types, which the catalogue calls otherwise.
  Ririrod dad = Ririrod::DefaultDad();
  const std::map<std::string, std::string> catalogueNames{{"brow", "brows"}, {"facialhair", "facial hair"}};
  int renamed = 0;
  for (PartDTO& saved : dad.partArray) {
    if (const auto name = catalogueNames.find(saved.partType); name != catalogueNames.end()) {
      EXPECT_FALSE(findObject("Rig/" + saved.partType)) << saved.partType;
      saved.partType = name->second;
      ++renamed;
    }
  }
  // Makes sure that both names were met, or the renaming above would have tested nothing.
  EXPECT_EQ(renamed, 2);
  applyToRig(dad, *findObject("Rig"));
  // A style the catalogue lacks would be replaced by another, so equal names show that each saved
  // one was found.
  for (const PartDTO& saved : dad.partArray) EXPECT_EQ(part(saved.partType).partData().name, saved.key);

  const ClothesCloset& closet = *creator().clothes->closet;
  EXPECT_THAT(closet.GetStyleNames(), testing::IsSupersetOf({"polly papayas coat", "elm creek top"}));
  for (const std::string& body : part("bod").partType->GetStyleNames()) {
    for (int i = 1; i < std::ssize(closet.styles); ++i) EXPECT_TRUE(closet.SetSprite(body, i)) << body;
  }

  // A save from another version may name a style that is gone.
  part("hair").LoadFromDTO({"mullet", "hair", {0, 1, 0, 1}});
  // An unknown style falls back to the bun, but the saved colour is kept.
  EXPECT_EQ(part("hair").partData().name, "bun");
  EXPECT_EQ(part("hair").mainColor, (Color{0, 1, 0, 1}));
}

}  // namespace
}  // namespace mt
