/*
 * Checks that a run left in the middle of a date comes back as it was. The fixture writes a small
 * story and its scene, starts it as Vorov's second date and waits for the first line; advance()
 * then goes through it. quitAndContinue() saves, restarts and loads from disk, and situation()
 * turns what can be seen and heard into one text, so that before and after can be compared.
 * Several tests first change the snapshot, the part of the run that tells where the story stood
 * and how the stage looked. The last ones turn to the variables and to the maps of names.
 */
#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "narrative/StoryFlowchart.h"
#include "narrative/StoryMusicPlayer.h"
#include "narrative/dialog/MenuBox.h"
#include "narrative/dialog/StoryWriter.h"
#include "narrative/stage/StoryCharacter.h"
#include "shell/developer/Knot.h"
#include "state/StoryMaps.h"
#include "state/records/GameState.h"
#include "state/saving/StandaloneSaveHelper.h"
#include "support/RunFixture.h"

using testing::HasSubstr;

namespace mt {
namespace {

// The story changes view, music, stage, variables and score between its lines. The numbers are
// added to rather than set, so a command run twice on continuing would show as a wrong sum.
constexpr const char* story = R"(
var PlayerFirstName = ""
var planks = 0
var wood = "pine"

== START
AddDadMinMax Vorov min=0 max=15
view pier
music Vorov
show Vorov at Right
Vorov (smile): Ahoy, {$PlayerFirstName}.
AddDad Vorov
set planks += 2
set wood = "oak"
show Rovivu at Left facing=Right
Rovivu: That makes {$planks} of {$wood}.
* Build. -> BUILD
* Rest. -> START

== BUILD
AddZidod Vorov
fade treehouse
music Tender
move Rovivu to OSLeft
move Vorov to Middle
set planks += 1
Vorov: Now {$planks}.
music stop
: The end.
stop
)";

class Resume : public RunFixture {
 protected:
  Resume() {
    // The stream is a temporary and closes at the end of the statement. Both files must be
    // complete before the date starts, because that loads them.
    std::ofstream(folder / "content/stories/VorovDate2.story") << story;
    writeScene("VorovDate2", "- use: story/Scene");
    nameThePlayer();
    game().StartNewDate("Vorov", 2);
    settle();
  }

  // Fades, moves and the typing of text take time, and a situation caught halfway could not be
  // compared.
  void settle() { wait(6); }
  // Looks among inactive objects too, so that the line can still be read while a choice is up.
  std::string line() { return findFirst<StoryWriter>(Search::IncludeInactive)->targetText->text; }

  void advance() {
    if (MenuBox::offersChoice()) {
      // Takes the first choice, which in this story is to build.
      MenuBox::active()->buttons().front()->onSubmit();
    } else {
      findFirst<StoryWriter>()->OnNextLineEvent();
    }
    settle();
  }

  void quitAndContinue() {
    game().SaveImmediate(false);
    restart();
    // The run is read from the file, so what was never written is lost, just as it would be for a
    // player.
    game().LoadGame(StandaloneSaveHelper::GetSingleSave());
    settle();
  }

  // All that the player sees, hears and has earned.
  std::string situation() {
    const auto& music = StoryMusicPlayer::get().clip();
    std::string all =
        fmt::format("{} | {} | {} | {}", line(), toValue(Camera::main()->transform().position()).json(),
                    music ? music->name : "silence", toValue(run().currentDadDate->DateScores).json());
    for (const StoryCharacter* character : findAll<StoryCharacter>()) {
      if (!character->portraitImage) continue;
      // The x of the first column is negative when the portrait is mirrored.
      all += fmt::format(" | {} at {} facing {}", character->portraitImage->sprite->name,
                         character->position->name,
                         character->portraitImage->transform().worldMatrix()[0].x > 0);
    }
    return all;
  }
};

TEST_F(Resume, EveryLineAndChoiceComesBackAsItWasLeft) {
  // The second line stands twice because it is met twice: once by itself and once with the choice
  // open.
  for (const char* expected :
       {"Ahoy, Pat.", "That makes 2 of oak.", "That makes 2 of oak.", "Now 3.", "The end."}) {
    // Taken before quitting, since the menu is not up right after continuing.
    const bool choosing = MenuBox::offersChoice();
    const std::string before = situation();
    ASSERT_EQ(line(), expected);
    quitAndContinue();
    EXPECT_EQ(situation(), before);
    if (choosing) advance();  // the line that leads to the choice is read again
    EXPECT_EQ(MenuBox::offersChoice(), choosing);
    advance();
  }
  // One AddDad and one AddZidod, each earned once although the run was continued five times.
  EXPECT_EQ(run().currentDadDate->DateScores["Vorov"]->GetDateTotal(), 15);
}

TEST_F(Resume, APlaceThatTheStoryLacksStartsItOver) {
  // A block that does not exist, then places behind the end and before the start of one that does.
  for (const auto& [block, index] : {std::pair{"CUT", 0}, {"BUILD", 99}, {"BUILD", -1}}) {
    game().snapshot()->setResumePoint(block, index);
    quitAndContinue();
    EXPECT_THAT(takeErrors(), testing::ElementsAre(HasSubstr("starts over")));
    EXPECT_EQ(line(), "Ahoy, Pat.");
  }
}

TEST_F(Resume, NonsenseInTheSnapshotIsLeftOut) {
  BrackleGameState& snapshot = *game().snapshot();
  // A size that is no number, music outside its folder, an object that is no dialog, and below
  // that an actor with unknown names and one who is not in the story. Each must be dropped without
  // stopping the story or upsetting the rest.
  snapshot.targetViewSize = std::nanf("");
  snapshot.currentMusicPlaying = "../SFX/horn";
  snapshot.currentSayDialogUI = snapshot.currentMenuDialogUI = "Camera";
  *snapshot.StageMap["Vorov"] = {"Vorov", "backflip", "Ceiling", "Up"};
  snapshot.StageMap["Nobody"] = std::make_shared<ActorState>(ActorState{"Nobody", "Vorov", "Left"});
  quitAndContinue();
  EXPECT_EQ(line(), "Ahoy, Pat.");
  // Any comparison with NaN is false, so this fails for the bad size as well.
  EXPECT_GT(Camera::main()->orthographicSize, 0);
  EXPECT_FALSE(StoryMusicPlayer::get().clip());
}

TEST_F(Resume, WithoutASavedViewTheCameraStaysWhereTheSceneHasIt) {
  TransitionManager::Instance()->SwipeIn("VorovDate2", true, "", 0, false);
  finishSwipe();
  const auto placement = [] {
    const Camera& camera = *Camera::main();
    return fmt::format("{} {}", toValue(camera.transform().position()).json(), camera.orthographicSize);
  };
  // Noted before the snapshot is emptied, while the camera stands where the scene puts it.
  const std::string placed = placement();

  warnings.clear();
  *game().snapshot() = BrackleGameState();
  // Counted from 0, command 4 is Vorov's first line, so continuing there does not run the view
  // command.
  game().snapshot()->setResumePoint("START", 4);  // past "view pier"
  quitAndContinue();
  EXPECT_EQ(line(), "Ahoy, Pat.");
  EXPECT_EQ(placement(), placed);
  EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(Resume, AMinigamesCameraIsLeftAlone) {
  writeScene("Epilogue", "[{name: GameCamera, position: [7, 7, 7], Camera: {}, SceneController: {}}]");
  TransitionManager::Instance()->SwipeIn("Epilogue", true, "START", 0, true);
  finishSwipe();
  // The position in the scene file must survive the swipe, though a date was under way before it.
  EXPECT_EQ(Camera::main()->transform().position(), Vec3(7));
}

TEST_F(Resume, AFrameIsUpAgainOnlyIfItWasStillOpen) {
  std::ofstream(folder / "content/stories/VorovDate2.story") << R"(
    == START
    show Vorov at OSRight
    SetCutOut Vorov active=true Position=[340,150,0] AnimateScale=true ScaleStart=[0.1,0.1,1]
    SetCutOutAnim Vorov Move=true PositionTo=[-200,100,0]
    Vorov: Framed.
    SetCutOut Vorov active=false
    move Vorov to Right
    Vorov: Free.
    stop)";
  // The new story replaces the fixture's, so the run is sent back to its start and loaded again.
  game().snapshot()->setResumePoint("START", 0);
  quitAndContinue();
  const auto portrait = [] { return StoryCharacter::find("Vorov")->portraitImage->rect().screenBounds(); };
  for (const bool framed : {true, false}) {
    const Rect before = portrait();
    quitAndContinue();
    // The frame is a clone that exists only while the cutout is open: at "Framed." but no longer
    // at "Free."
    EXPECT_EQ(bool(findObject("CutOut(Clone)")), framed);
    // Compares two opposite corners, which catches a wrong size as well as a wrong place, and
    // leaves room for rounding.
    EXPECT_LT(glm::distance(portrait().min(), before.min()) + glm::distance(portrait().max(), before.max()),
              1);
    advance();
  }
}

TEST_F(Resume, TheMusicComesFromAPreloaderWhenTheSceneHasOne) {
  // The folder exists but has no music in it. The error shows that a scene with a preloader looks
  // there, and does not fall back on the usual place.
  std::filesystem::create_directories(folder / "data/Quillmere/ResourcesPreloaded/Audio/Music");
  writeScene("VorovDate2", "- {use: story/Scene, ResourcesPreloader: {}}");
  quitAndContinue();
  EXPECT_THAT(takeErrors(), testing::ElementsAre("Couldn't find Audio/Music/Vorov"));
}

TEST_F(Resume, VariablesCanBeKeptAndPutBackAllAtOnce) {
  StoryFlowchart& flowchart = *game().Flowchart();
  run().SetBrackleVar("planks", 7);
  // Adds the story's variables that the run lacks, such as wood, and leaves the 7 alone.
  // ContinueGame() then hands the run's values to the flowchart, and SaveVarState() below goes the
  // other way.
  run().SearchForNewKeys();
  EXPECT_EQ(run().stringBrackleVars["wood"], "pine");
  run().ContinueGame();
  EXPECT_EQ(flowchart.SubstituteVariables("{$planks}"), "7");

  flowchart.setVariable("planks", 9);
  run().SaveVarState();
  EXPECT_EQ(run().GetBrackleIntVar("planks"), 9);
}

TEST_F(Resume, AnImporterFindsEverythingByItsName) {
  EXPECT_EQ(Utils::FillCharacterMap()["Vorov"], StoryCharacter::find("Vorov"));
  EXPECT_TRUE(Utils::FillViewMap().contains("treehouse"));
  EXPECT_TRUE(Utils::FillStageDirectionMap().contains("OSLeft"));
  EXPECT_EQ(Utils::FillVariableMap(*game().Flowchart())["wood"]->text(), "pine");
  EXPECT_EQ(Utils::FillConditionalMap()["<="], CompareOperator::LessThanOrEquals);

  const Asset<StoryScript> script = StoryScript::parse("== START\nstop", "test");
  // The first knot gives its name to a block, and the one below it gets its parent's name and its
  // own number, intro12.
  Knot top("intro", 0), below("intro", 12, &top);
  // Creates the blocks in the script, so it must come before the map of all blocks is read.
  auto made = Utils::FillCreateBlockMap(*script, {{"a", &top}, {"b", &below}});
  EXPECT_THAT(Utils::FillBlockMap(*script).keys(), testing::ElementsAre("START", "intro", "intro12"));
  EXPECT_EQ(made["intro"], script->findBlock("intro"));
}

}  // namespace
}  // namespace mt
