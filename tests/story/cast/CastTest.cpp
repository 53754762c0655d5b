/*
 * Tests how the characters on stage react to the story: faces, blinks, mouths, voices, particle
 * bursts, cut-out frames and the player's avatar. Most tests call rehearse to load a scene and
 * silence its story, then raise the story's events by hand through say, express and place, so that
 * one reaction can be watched alone. The results are read from what is shown and heard, namely
 * sprite names, playing clips and particle systems. Some tests let the real story run instead,
 * where timing or loading is the point.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Png.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "narrative/StoryFlowchart.h"
#include "narrative/commands/DialogCommands.h"
#include "narrative/commands/StageCommands.h"
#include "narrative/stage/CameraView.h"
#include "narrative/stage/StoryCharacter.h"
#include "playtest/Driver.h"
#include "playtest/Reader.h"
#include "state/MainGameController.h"
#include "state/Run.h"
#include "story/cast/DadVoice.h"
#include "story/cast/DadVoiceMap.h"
#include "story/cast/FacialExpressions.h"
#include "story/commands/CastCommands.h"
#include "story/commands/PointCommands.h"

namespace mt {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class Cast : public testing::Test {
 protected:
  // That scene's set and cast, with its story stopped.
  void rehearse(const std::string& scene, const std::string& who) {
    game.run("scene " + scene);
    // Without this the scene's own lines would raise the same events in the middle of a test.
    StoryFlowchart::current()->StopAllBlocks();
    place(who, "Right");
    game.wait(1);
  }
  void place(const std::string& who, const std::string& position) {
    const auto stage = findFirst<StoryStage>();
    const auto character = StoryCharacter::find(who);
    const PortraitChangeRecord change{character, character->findPortrait(""), stage->findPosition(position)};
    stage->show(change, true);
    // The stage is called directly here and not through the command, so those who listen for the
    // change must be told separately.
    PortraitCommand::PortraitChangedEvent.raise(change);
  }
  void say(const std::string& who, const std::string& line) {
    SayCommand::SayDialogEvent.raise(StoryCharacter::find(who).get(), line);
  }
  void express(const std::string& who, const std::string& expression) {
    ExpressionChange::OnChangedEvent.raise(who, expression);
  }

  // The end of the name of the sprite that it shows.
  std::string shownBy(const std::string& layer) {
    // An empty answer covers a missing object, one without an image, a disabled image and one
    // without a sprite. "Image/FacialExpressions/Vorov/smile" gives "smile".
    const Ref<Object> object = findObject(layer);
    const Image* image = object ? object->tryGet<Image>() : nullptr;
    if (!image || !image->enabled() || !image->sprite) return "";
    return image->sprite->name.substr(image->sprite->name.rfind('/') + 1);
  }
  std::set<std::string> watch(const std::string& layer, float duration) {
    std::set<std::string> seen;
    // Looks 60 times a second and before each step, so the frame at the call counts too. The set
    // drops repeats and sorts, which is why expected names are listed alphabetically with the
    // hidden state "" first.
    for (int frame = roundToInt(duration * 60); frame > 0; --frame) {
      seen.insert(shownBy(layer));
      game.step();
    }
    return seen;
  }
  std::vector<std::string> barks() {
    std::vector<std::string> clips = audio::playing();
    // Drops music and effects, so that an empty result means no voice rather than silence.
    std::erase_if(clips, [](const std::string& clip) { return !clip.starts_with("Audio/Voices/"); });
    return clips;
  }
  std::vector<std::string> bursts() {
    // Gives a burst two frames to appear before the systems are listed.
    game.step(2);
    std::vector<std::string> names;
    for (const ParticleSystem* system : findAll<ParticleSystem>()) names.push_back(system->name());
    return names;
  }

  // Lines of the log that begin so, from now on.
  std::shared_ptr<int> count(std::string beginning) {
    // Shared between the caller and the subscriber, which copies the pointer, so the number stays
    // valid whichever of them goes first.
    auto lines = std::make_shared<int>(0);
    counters.push_back(log::written.subscribe([=](log::Level, const std::string& line) {
      if (line.starts_with(beginning)) ++*lines;
    }));
    return lines;
  }

  // Declared before the counters and therefore destroyed after them, so the subscriptions end
  // while the game still exists.
  Driver game{{.scene = "Blank"}};
  std::vector<Subscription> counters;
};

TEST_F(Cast, APlayedDateIsAliveAndNeverClips) {
  game.run("scene VorovDate2");
  std::set<std::string> faces, eyes, mouths, voices;
  int mostParticles = 0;
  audio::startRecording();
  // The function runs again and again as the story is read. It collects what was seen on the way
  // and ends the reading when the minigame block is reached.
  Reader{}.readUntil(game, [&] {
    faces.insert(shownBy("Vorov_Face"));
    eyes.insert(shownBy("Vorov_blink"));
    mouths.insert(shownBy("Vorov_mouth"));
    for (const std::string& clip : barks()) voices.insert(clip);
    if (const auto burst = findFirst<ParticleSystem>())
      mostParticles = std::max(mostParticles, burst->particleCount());
    return game.holds("block MINIGAME");
  });
  // Full scale is 1, so a peak below 0.98 leaves some room before the mix would clip.
  EXPECT_LT(audio::stopRecording().peak(), 0.98f);
  EXPECT_GE(faces.size(), 4u);
  EXPECT_THAT(eyes, Contains("blink_full"));
  EXPECT_THAT(mouths, Contains("mouth2"));
  EXPECT_GE(voices.size(), 4u);
  EXPECT_GE(mostParticles, 7);
}

TEST_F(Cast, EveryExpressionWithABarkHasAFace) {
  const std::pair<std::string, std::size_t> rows[] = {
      {"Rovivu", 42},       {"Vorov", 9},        {"Vudiv", 14}, {"Zazeve", 15},
      {"NormieZazeve", 15}, {"ZazeveNoOne", 15}, {"Zovu", 16},  {"MrZuro", 16},
      {"Raduvi", 23},       {"RaduviCult", 14},  {"Duzo", 16},  {"Voz", 27},
      {"Revovi", 20},       {"Roda", 4},         {"Viz", 5},    {"ZerezavodarErozo", 9}};
  const DadVoiceMap& voices = MainGameController::Instance()->VoiceMap();
  for (const auto& [who, count] : rows) {
    // The fixed count catches an entry lost from the map. The loop below could not, as it visits
    // only the entries that are there.
    ASSERT_EQ(voices.GetExpressionMap(who)->size(), count) << who;
    for (const std::string& expression : voices.GetExpressionMap(who)->keys())
      EXPECT_TRUE(resources::locate(resources::cooked, "Image/FacialExpressions/" + who + "/" + expression));
  }
  EXPECT_FALSE(voices.GetExpressionMap("You"));
}

TEST_F(Cast, ABarkComesFromItsOwnFolderAndFromOneGuiseOnly) {
  rehearse("Epilogue", "Zazeve");
  express("Zazeve", "laugh");
  // Exactly one clip may sound, though the voice map also knows this character under two other
  // names.
  EXPECT_THAT(barks(), ElementsAre(StartsWith("Audio/Voices/Zazeve/laugh/")));
  // Lets the laugh end, so that a voice heard below would have to come from the two unknown
  // requests.
  game.wait(3);
  express("Mr Nobody", "laugh");
  express("Rovivu", "no such face");
  EXPECT_THAT(barks(), IsEmpty());
  for (int i = 0; i < 10; ++i) express("Rovivu", "angry");
  EXPECT_THAT(barks(), Each(StartsWith("Audio/Voices/Rovivu/angry/")));
}

TEST_F(Cast, TheLastExpressionAskedForIsTheOneShown) {
  rehearse("VorovDate1", "Vorov");
  express("Vorov", "smile");
  game.wait(0.3f);
  // All in one frame: shy must not flash up, the unknown face must leave smile in place, and
  // "vorov" in small letters is somebody else.
  for (const char* expression : {"shy", "smile", "no such face"}) express("Vorov", expression);
  express("vorov", "laugh");
  EXPECT_THAT(watch("Vorov_Face", 1), ElementsAre("smile"));
}

TEST_F(Cast, AMouthMovesForItsOwnLinesByTheirLength) {
  rehearse("VorovDate1", "Vorov");
  say("Vorov", "only three words");
  // Three words are too few to move the mouth at all.
  EXPECT_THAT(watch("Vorov_mouth", 1), ElementsAre(""));
  say("Vorov", "one two three four five six seven eight");
  game.wait(1);
  // Eight words keep it moving past the first second, but no longer than the second one, as the
  // next look finds it still.
  EXPECT_THAT(watch("Vorov_mouth", 1), ElementsAre("", "mouth1", "mouth2"));
  EXPECT_THAT(watch("Vorov_mouth", 1), ElementsAre(""));
  say("Vorov", "one two three four five six seven eight");
  game.wait(0.5f);
  say("Vorov", "one two three four");
  // By now 1.45 seconds have passed since the eight words began, when they might still be moving
  // the mouth, while the four words have had their time.
  game.wait(0.95f);
  EXPECT_THAT(watch("Vorov_mouth", 1), ElementsAre("")) << "the new line ends the old one's flapping";
  // Any other speaker shuts the mouth at once, even one who is not a known character.
  for (const char* next : {"You", "nobody at all"}) {
    say("Vorov", "one two three four");
    say(next, "one two three four");
    EXPECT_THAT(watch("Vorov_mouth", 1), ElementsAre("")) << next;
  }
}

TEST_F(Cast, SwitchedOffAndOnHeStillReactsOnce) {
  rehearse("VorovDate1", "Vorov");
  Object& vorov = StoryCharacter::find("Vorov")->object();
  // A component that subscribed at every switching on and did not let go at switching off would
  // answer several times below.
  for (int i = 0; i < 2; ++i) {
    vorov.get<FacialExpressions>()->setEnabled(false);
    vorov.get<FacialExpressions>()->setEnabled(true);
    vorov.get<DadVoice>()->setEnabled(false);
    vorov.get<DadVoice>()->setEnabled(true);
    vorov.setActive(false);
    vorov.setActive(true);
  }
  const auto lines = count("WORD AMOUNT");
  say("Vorov", "one two three four");
  express("Vorov", "laugh");
  EXPECT_EQ(*lines, 1);
  EXPECT_EQ(barks().size(), 1u);
}

TEST_F(Cast, AVoiceWithoutATableWarnsOnceAndStaysSilent) {
  rehearse("VorovDate1", "Vorov");
  const auto warnings = count("Mr Nobody has no voice");
  // Created switched off, so that the character and the audio source are in place before the voice
  // first wakes.
  Object& stranger = Object::create("Mr Nobody", nullptr, false);
  stranger.add<StoryCharacter>();
  stranger.add<AudioSource>();
  stranger.add<DadVoice>();
  for (int i = 0; i < 2; ++i) {
    stranger.setActive(true);
    stranger.setActive(false);
  }
  // The third time it is switched on, and still only one warning may have been written.
  stranger.setActive(true);
  for (const char* who : {"Mr Nobody", "Vorov"}) express(who, "laugh");
  EXPECT_EQ(*warnings, 1);
  // Vorov is heard as usual, so a listener without a voice does not keep the event from the
  // others.
  EXPECT_THAT(barks(), ElementsAre(StartsWith("Audio/Voices/Vorov/laugh/")));
}

TEST_F(Cast, ALaughIsNotCoveredByBlinksOrMouths) {
  rehearse("VorovDate1", "Vorov");
  // Starts the laugh in the middle of a blink, the moment at which the eyelids would be left on
  // top of it.
  game.until([&] { return shownBy("Vorov_blink") == "blink_half"; });
  say("Vorov", "one two three four");
  express("Vorov", "laugh");
  EXPECT_EQ(shownBy("Vorov_mouth"), "");
  say("Vorov", "one two three four");
  EXPECT_THAT(watch("Vorov_mouth", 1), ElementsAre(""));
  // Four seconds are long enough to tell: the same span after the smile does show a blink.
  EXPECT_THAT(watch("Vorov_blink", 4), ElementsAre(""));
  express("Vorov", "smile");
  EXPECT_THAT(watch("Vorov_blink", 4), ElementsAre("", "blink_full", "blink_half"));
}

TEST_F(Cast, AResumedDateShowsTheLastFaceWithoutABark) {
  game.run("scene VorovDate1 \n read first until choices \n wait 1");
  const std::string face = shownBy("Vorov_Face");
  // A blank or neutral face could also come from a fresh start, so it would prove nothing about
  // resuming.
  ASSERT_THAT(face, Not(testing::AnyOf("", "neutral")));
  currentRun::resume();
  // Waits for the old scene to go before waiting for the new one. Otherwise the old face would
  // satisfy the second wait at once.
  game.until([] { return !findObject("Vorov_Face"); });
  game.until([] { return bool(findObject("Vorov_Face")); });
  EXPECT_EQ(shownBy("Vorov_Face"), face);
  EXPECT_THAT(barks(), IsEmpty());
}

TEST_F(Cast, PointsAndStatsBurstByTheirKind) {
  rehearse("VorovDate1", "Vorov");
  const auto answer = [&](const std::string& dad, const std::string& kind) {
    // Outlasts the previous burst, so that the list holds only what this event set off.
    game.wait(2.1f);
    AddDad::DadPointsEvent.raise(dad, kind, 5);
    return bursts();
  };
  const auto remark = [&](const std::string& stat) {
    game.wait(2.1f);
    EmitDadStat::DadStatEvent.raise(stat);
    return bursts();
  };
  EXPECT_THAT(answer("Vorov", "Dad"), ElementsAre("Good(Clone)"));
  EXPECT_EQ(findFirst<ParticleSystem>()->rate, Vec2(7.5f, 15));
  EXPECT_THAT(answer("Vorov", "Zidod"), ElementsAre("Good(Clone)", "Thirsty(Clone)", "Eggplant(Clone)"));
  EXPECT_THAT(answer("Vorov", "Baddy"), ElementsAre("Bad(Clone)"));
  EXPECT_THAT(answer("Vorov", "Nad"), IsEmpty());
  // Points for a dad other than the one on stage set off nothing.
  EXPECT_THAT(answer("Voz", "Dad"), IsEmpty());
  EXPECT_THAT(remark("Sarcasm"), ElementsAre("Bad(Clone)"));
  EXPECT_THAT(remark("DadJoke"), IsEmpty());
  EXPECT_THAT(remark("Cool"), ElementsAre("Good(Clone)"));

  // The first burst is about 2.5 seconds old at the check and the second about 1. If the end of
  // the first also removed the second, the list would be empty.
  game.wait(1.5f);
  EmitDadStat::DadStatEvent.raise("Cool");
  game.wait(1);
  EXPECT_THAT(bursts(), ElementsAre("Good(Clone)")) << "the later burst outlasts the earlier";
  // Off stage he still receives the event but must show no burst.
  place("Vorov", "OSRight");
  EXPECT_THAT(remark("Cool"), IsEmpty());
}

TEST_F(Cast, APlaceIsInMemoryOnlyWhileTheCameraIsThere) {
  const auto picture = [](const char* place) {
    return CameraView::find(place)->object().get<SpriteRenderer>()->sprite;
  };
  game.run("scene VorovDate1 \n read first until text \"nine-year\"");
  // A weak pointer, because a strong one would itself keep the picture in memory and the last
  // check could not succeed.
  const std::weak_ptr<Sprite> pier = picture("pier");
  ASSERT_FALSE(pier.expired());
  EXPECT_FALSE(picture("tiki_bar"));
  game.run("read first until text \"only tropical\"");  // it fades to the tiki bar
  EXPECT_TRUE(picture("tiki_bar"));
  EXPECT_TRUE(pier.expired());
}

TEST_F(Cast, AFrameHoldsThePortraitAndGivesItBack) {
  rehearse("MeetRaduvi", "Raduvi");
  const Transform& portrait = StoryCharacter::find("Raduvi")->portraitImage->transform();
  const Vec3 onStage = portrait.position();
  // Raised twice for the same frame: the second call moves it from 100 to 300 and must not add
  // another.
  for (float x : {100.0f, 300.0f}) SetCutOut::CutOutActiveEvent.raise("Raduvi", true, {x, 0, 0}, Vec3(1));
  // Only the scale is asked to change, so the empty position is ignored and x stays 300. The wait
  // of one second covers the half second of movement.
  SetCutOutAnim::CutOutMoveEvent.raise("Raduvi", false, true, 0.5f, {}, Vec3(2));
  game.wait(1);
  const Transform& frame = findObject("CutOut(Clone)")->transform();
  EXPECT_TRUE(portrait.isUnder(frame));
  EXPECT_EQ(frame.localPosition(), Vec3(300, 0, 0));
  EXPECT_EQ(frame.localScale(), Vec3(2));
  EXPECT_EQ(game.get("Image@CutOut(Clone)/Portrait.material"), Value("story/wallpaper/Raduvi"));
  EXPECT_EQ(resources::load<Material>("story/Frame")->getColor("_Color1"), colors::gold) << "he tints a copy";

  SetCutOut::CutOutActiveEvent.raise("Raduvi", false, {}, {});
  // The frame is gone only after a step. The portrait must have left it by then, or it would be
  // destroyed along with it.
  game.step();
  EXPECT_FALSE(findObject("CutOut(Clone)"));
  place("Raduvi", "Right");
  EXPECT_TRUE(same(portrait.position(), onStage));
}

TEST_F(Cast, ThePlayerIsSeenOnlyWhileHeSpeaks) {
  currentRun::setPortrait(*decodePng(resources::locate(resources::cooked, "Image/Avatars/Roda")->read()));
  rehearse("VorovDate1", "Vorov");
  // The avatar hides beyond the left edge, so it counts as seen once its right side is past 0. The
  // wait gives it time to slide.
  const auto seen = [&] {
    game.wait(0.4f);
    return findObject("Avatar(Clone)")->get<UiRect>()->screenBounds().max().x > 0;
  };
  EXPECT_FALSE(seen());
  for (const char* next : {"Vorov", "Narrator", "nobody at all"}) {
    say("You", "Hello");
    EXPECT_TRUE(seen());
    say(next, "Hello");
    EXPECT_FALSE(seen()) << next;
  }
  // Both lines fall in the same frame, and the order to hide must not win over the later order to
  // show.
  say("Vorov", "Hello");
  say("You", "Hello");
  EXPECT_TRUE(seen()) << "even straight after a line that was skipped";
  // A choice coming up hides the avatar just as another speaker does.
  MenuCommand::SetActiveEvent.raise();
  EXPECT_FALSE(seen());
}

TEST_F(Cast, TheDeathCardCanBePlayedAgain) {
  // The first showing runs to its end. The second is cut off after one second, and the three that
  // follow would reveal a moral still on its way. The third must start from a clean card: no
  // "died." after 0.05 seconds, but there within half a second more.
  game.run(R"(scene RunIntoVudiv
              read first until text "died." within 10
              wait 1.5
              expect not text "The moral"
              until text "The moral" within 2
              until text "only winded" within 4
              expect not text "died."
              call YouDiedAnimation.deathPlay
              wait 1
              call YouDiedAnimation.cheatDeath
              wait 3
              expect not text "The moral"
              call YouDiedAnimation.deathPlay
              wait 0.05
              expect not text "died."
              until text "died." within 0.5)");
}

}  // namespace
}  // namespace mt
