/*
 * Pins down what components may rely on from the engine: the order of callbacks, the lifetime of
 * objects, handles and sequences, game time, events, messages, scene errors and the handedness of
 * space. Probe notes each callback it gets in the shared list calls, and tests compare that list
 * as one line of words. Taking the list empties it, so each comparison covers only what happened
 * since the last. Frames are run by hand with a chosen length.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/core/Callback.h"
#include "engine/core/Strings.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "support/LoggedErrors.h"

namespace mt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Belongs to the running application and is emptied when that ends, so no test sees another's
// notes.
RunState<std::vector<std::string>> calls;

std::string takeCalls() { return join(std::exchange(*calls, {}), " "); }

struct Probe : Component {
  static void describe(Type<Probe>& type) {
    type.field("other", &Probe::other).field("level", &Probe::level).field("onPoke", &Probe::onPoke);
    type.method("Note", &Probe::note);
  }
  void note(const std::string& what) { calls->push_back(name() + "." + what); }

  // Reading the other probe's level here shows that references and fields are set before any
  // onCreate runs.
  void onCreate() override { note(other ? "create+" + std::to_string(other->level) : "create"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void onFixedUpdate() override { note("fixed"); }
  void onUpdate() override {
    note("update");
    if (whenUpdated) whenUpdated();
  }
  void onLateUpdate() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void onApplicationQuit() override { note("quit"); }

  Ref<Probe> other;
  int level = 0;
  Callback onPoke;
  // Lets a test act from inside an update, after the update has been noted.
  std::function<void()> whenUpdated;
};
REGISTER_COMPONENT(Probe);

struct Host : Component {};

class Contract : public testing::Test {
 protected:
  void frames(int count, float seconds = 1.0f / 60) {
    while (count-- > 0) app->frame(seconds);
  }
  static Host& host() { return Object::create("Host").add<Host>(); }

  // Stands before the application so that it outlives it and hears errors up to the end.
  LoggedErrors errors;
  std::optional<Application> app{std::in_place, AppOptions{.quiet = true}};
};

// Takes its arguments by value because they must last across the wait, when the caller's own are
// gone.
Sequence noteAfter(Wait wait, std::string what) {
  co_await wait;
  calls->push_back(what);
}

TEST_F(Contract, ASceneIsWiredThenCreatedThenStartedAndAFrameKeepsItsOrder) {
  const auto loaded = scenes::loaded.subscribe([](const std::string&) { calls->push_back("loaded"); });
  scenes::loadText(
      "[{name: A, Probe: {other: B}}, {name: B, Probe: {level: 7, enabled: false}},"
      " {name: C, active: false, Probe: {}}]");
  // A disabled component is created but not enabled; one on an inactive object is not even
  // created.
  EXPECT_EQ(takeCalls(), "A.create+7 A.enable B.create loaded");

  Probe& a = *findFirst<Probe>();
  a.start(noteAfter(endOfFrame(), "end"));
  a.start(noteAfter(nextFrame(), "sequence"));
  a.whenUpdated = [&] { a.object().destroy(); };
  // Long enough for two fixed steps.
  frames(1, 0.045f);
  // Although destroyed during its update, A finishes the frame, sequences included, and is
  // disabled and destroyed at the very end.
  EXPECT_EQ(takeCalls(), "A.start A.fixed A.fixed A.update sequence A.late end A.disable A.destroy");

  findObject("C", Search::IncludeInactive)->setActive(true);
  EXPECT_EQ(takeCalls(), "C.create C.enable");
}

TEST_F(Contract, KeptObjectsOutliveScenesAndHearOfTheQuit) {
  scenes::loadText("[{name: Gone, Probe: {}, children: [{name: Kept, Probe: {}}]}]");
  // Kept is a child of Gone, so it must come away from its parent to survive it.
  findObject("Kept")->keepAcrossScenes();
  time::setScale(0);
  takeCalls();
  scenes::loadText("[]");
  EXPECT_EQ(takeCalls(), "Gone.disable Gone.destroy");
  EXPECT_EQ(time::scale(), 1);

  std::string last;
  Probe& kept = *findFirst<Probe>();
  // The slot's deleter runs when the component lets go of its subscriptions. It takes the notes at
  // that moment because they are cleared before reset() returns.
  kept.keep(Subscription(std::shared_ptr<Subscription::Slot>(new Subscription::Slot, [&](auto* slot) {
    last = takeCalls();
    delete slot;
  })));
  app.reset();
  EXPECT_EQ(last, "Kept.quit Kept.disable Kept.destroy");
  EXPECT_TRUE(calls->empty()) << "run state ends with the application";
}

TEST_F(Contract, AStaleHandleIsNullAndUsingItIsSurvived) {
  scenes::loadText("[{name: Room, children: [{name: A, Probe: {other: ../B}}, {name: B, Probe: {}}]}]");
  Probe& a = *findFirst<Probe>();
  a.other->object().destroy();
  EXPECT_TRUE(a.other) << "until the end of the frame";
  frames(1);
  EXPECT_FALSE(a.other);

  // Using the empty handle raises an error inside the update. It is logged with the object's path,
  // and the late update still follows.
  a.whenUpdated = [&] { a.other->note("reached"); };
  takeCalls();
  frames(1, 0);
  EXPECT_EQ(takeCalls(), "A.update A.late");
  EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("Probe on Room/A: used a Probe that")));
}

Sequence interrupted(std::function<void()>* interruption) {
  // Too long to be stored inside the string itself, so its text is on the heap and would be lost
  // if the sequence's frame were freed too early.
  const std::string local(100, 'x');
  co_await nextFrame();
  (*interruption)();
  // The interruption has just stopped this very sequence, yet its locals must last until it next
  // waits.
  calls->push_back(local.substr(0, 1));
  co_await nextFrame();
  calls->push_back("went on");
}

// Puts the interruption one level down, so that stopping has to take both the inner sequence and
// the one awaiting it.
Sequence nesting(std::function<void()>* interruption) { co_await interrupted(interruption); }

TEST_F(Contract, ASequenceMayStopItselfOrItsOwner) {
  // Disabling the component is the one case here that lets its sequences go on.
  const std::pair<std::function<void(Host&, Task&)>, const char*> cases[] = {
      {[](Host&, Task& task) { task.stop(); }, "x"},
      {[](Host& owner, Task&) { owner.stopSequences(); }, "x"},
      {[](Host& owner, Task&) { owner.object().setActive(false); }, "x"},
      {[](Host& owner, Task&) { owner.object().destroy(); }, "x"},
      {[](Host& owner, Task&) { owner.destroy(); }, "x"},
      {[](Host& owner, Task&) { owner.setEnabled(false); }, "x went on"},
  };
  for (const auto& entry : cases) {
    Host& owner = host();
    Task task;
    // Holds task by reference, because the task is only assigned once start has returned.
    std::function<void()> interruption = [&] { entry.first(owner, task); };
    task = owner.start(nesting(&interruption));
    frames(3);
    EXPECT_EQ(takeCalls(), entry.second);
    EXPECT_TRUE(task.done());
  }
}

Sequence failing() {
  co_await nextFrame();
  throw Error("snapped");
}

Sequence afterTask(Task task) {
  co_await task;
  calls->push_back("after");
}

TEST_F(Contract, AFailingSequenceIsLoggedAndReleasesThoseWhoWait) {
  Host& owner = host();
  // The inner sequence fails in the next frame; its waiter must resume instead of hanging, and
  // does so in that same frame.
  owner.start(afterTask(owner.start(failing())));
  frames(1);
  EXPECT_EQ(takeCalls(), "after");
  EXPECT_THAT(errors.take(), ElementsAre("Host on Host: snapped"));
}

TEST_F(Contract, GameTimeIsScaledAndStallsAreCut) {
  Host& owner = host();
  time::setScale(0.5f);
  owner.start(noteAfter(seconds(1), "game"));
  owner.start(noteAfter(realSeconds(1), "real"));
  // At half speed 60 frames are half a game second. The first tick is due at 0.25, which is frame
  // 30, and the second at 0.75, frame 90. The real second ends at frame 60 and the game second at
  // frame 120.
  owner.every(0.25f, 0.5f, [] { calls->push_back("tick"); });
  frames(59);
  EXPECT_EQ(takeCalls(), "tick");
  frames(1);
  EXPECT_EQ(takeCalls(), "real");
  frames(60);
  EXPECT_EQ(takeCalls(), "tick game");
  // A frame of 30 seconds counts as a third of a second, so a stall does not make the game leap
  // ahead.
  frames(1, 30);
  EXPECT_FLOAT_EQ(time::realDelta(), 1.0f / 3);
}

TEST_F(Contract, HandlersMayComeAndGoDuringARaise) {
  Event<int> event;
  Subscription first, second, late;
  first = event.subscribe([&](int) {
    // Drops its own subscription while running and goes on using its captures, so the handler must
    // stay alive until it returns.
    first.reset();
    second.reset();
    late = event.subscribe([](int n) { calls->push_back("late" + std::to_string(n)); });
    calls->push_back("first");
  });
  second = event.subscribe([](int) { calls->push_back("second"); });
  event.raise(1);
  event.raise(2);
  // The second handler is dropped before its turn and must not be called. The late one misses the
  // raise in which it joined and gets only the next.
  EXPECT_EQ(takeCalls(), "first late2");
}

TEST_F(Contract, MessagesAndWiredCallsReachActiveObjectsByName) {
  scenes::loadText(R"(
    - name: Top
      Probe: {onPoke: [Mid.Note "two words", Mid.Probe.level 4, .Note, Off.SetActive true]}
      children: [{name: Mid, Probe: {}, children: [{name: Off, active: false, Probe: {}}]}])");
  takeCalls();
  // Goes down from Top, while sendUpwards starts at Mid and climbs. Off is inactive and hears
  // neither.
  findObject("Top")->broadcast("Note", "down");
  findObject("Mid")->sendUpwards("Note", "up");
  EXPECT_FALSE(findObject("Top")->send("Nothing"));
  EXPECT_EQ(takeCalls(), "Top.down Mid.down Mid.up Top.up");

  // The four entries run in order. Mid.Note has its own argument, the second sets a field and so
  // notes nothing, .Note is for Top itself and takes the argument given here, and the last wakes
  // Off.
  findFirst<Probe>()->onPoke("given");
  EXPECT_EQ(takeCalls(), "Mid.two words Top.given Off.create Off.enable");
  EXPECT_EQ(findObject("Top/Mid")->get<Probe>()->level, 4);
}

TEST_F(Contract, ABrokenSceneSaysWhereAndLeavesTheOldOneRunning) {
  scenes::loadText("[{name: Old}]");
  const std::pair<const char*, const char*> cases[] = {
      {"Probe: {levle: 1}",
       "Test:4: unknown field of Probe \"levle\"; expected one of: enabled, other, level"},
      {"Probe: {level: high}", "Test:4: expected a number, found \"high\" (object A/B)"},
      {"Probe: {other: Nobody}", "Test:4: unknown object \"Nobody\"; expected one of: A, B (object A/B)"},
      {"Probe: {other: A}", "Test:4: A has no Probe"},
      {"Probe: {onPoke: [B.Nte]}", "Test:4: unknown method on A/B \"Nte\""},
      {"Prob: {}", "Test:4: unknown key or component \"Prob\"; the nearest are: Probe"},
      {"use: nothing", "Test:4: unknown Template \"nothing\""},
      {"name: C", "Test:4: the key \"name\" stands twice"},
      {"position: [1, 2", "Test:"},
  };
  for (const auto& entry : cases) {
    const std::string scene = std::string("- name: A\n  children:\n  - name: B\n    ") + entry.first;
    EXPECT_THAT([&] { scenes::loadText(scene); },
                testing::ThrowsMessage<ContentError>(HasSubstr(entry.second)));
    // Old is still the only root, so nothing half built is left behind either.
    EXPECT_THAT(rootObjects(), ElementsAre(findObject("Old").get()));
  }
}

TEST_F(Contract, SpaceIsLeftHandedAndReparentingKeepsThePlace) {
  EXPECT_TRUE(same(fromEuler({0, 90, 0}) * axis::forward, axis::right));
  // Right turns to up about z, to forward about x, and back to right about y; the reverse order
  // would end elsewhere.
  EXPECT_TRUE(same(fromEuler({90, 90, 90}) * axis::right, axis::right)) << "z, then x, then y";
  // Angles come back between 0 and 360, so -20 reads as 340.
  EXPECT_LT(glm::distance(toEuler(fromEuler({-20, 200, 5})), Vec3(340, 200, 5)), 1e-3f);
  // A half goes to the even neighbour here.
  EXPECT_EQ(roundToInt(2.5f), 2);

  scenes::loadText(
      "[{name: P, position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}, {name: C, position: [3, 2, 3]}]");
  Transform& child = findObject("C")->transform();
  child.setParent(&findObject("P")->transform());
  // C lies 2 along x from P. P's quarter turn makes that its forward, and its scale of 2 halves it
  // to 1.
  EXPECT_TRUE(same(child.localPosition(), {0, 0, 1}));
  EXPECT_TRUE(same(child.localScale(), Vec3(0.5f)));
  child.parent()->setPosition({});
  // With P at the origin, one unit forward at scale 2 is 2 along x.
  EXPECT_TRUE(same(child.position(), {2, 0, 0}));
}

}  // namespace
}  // namespace mt
