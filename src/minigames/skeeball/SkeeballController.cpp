/*
 * Runs the match from the opening banner to the score screen. An opening sequence brings in
 * Vorov's throws and then the clock, while every update handles the player's throw, the cool-down
 * and the ball supply, until the clock runs out and the result is ranked. Both lanes launch
 * through the same method and use the same currentForce. They also share makingBalls: the player's
 * ball count alone starts and stops the supply for both.
 */
#include "minigames/skeeball/SkeeballController.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "minigames/frame/GamePress.h"
#include "minigames/frame/MiniScoreScreen.h"
#include "minigames/skeeball/SkeeballCabinet.h"
#include "minigames/skeeball/SkeeballScoreZoneMaster.h"
#include "minigames/skeeball/SkeeballTriggers.h"
#include "narrative/StoryFlowchart.h"
#include "shell/kit/Shakes.h"
#include "story/MatchText.h"

namespace mt {
namespace {

constexpr int greatScore = 1000;
constexpr int winningRank = 3;
constexpr int enoughBalls = 8;
constexpr std::size_t returnCapacity = 10;  // balls
constexpr int rareTicketOdds = 100;
constexpr Vec3 ticketImpulse{0, 0, -3};

// Seconds.
constexpr float supplyInterval = 0.3f;
// Time from a throw until its prop is taken from the tray.
constexpr float pickUpDelay = 0.5f;
constexpr float vorovInterval = 2.5f;
constexpr float throwShakeTime = 0.1f;
constexpr float openingBlinkTime = 3;
constexpr float ticketInterval = 0.2f;
constexpr float signFlashTime = 0.1f;

// Gravity belongs to the whole physics world, so a change acts on both lanes at once.
void setGravity(float y) { physics::setGravity({0, y, 0}); }

// Only the position is taken from the spot; the rotation is the same fixed one wherever the spot
// points.
Object& spawn(const Asset<Template>& original, const Transform& spot) {
  return instantiate(original, spot.position(), Quat(1, 0, 0, 0));
}

}  // namespace

// The great score is tested first, so 1010 against 1200 still gives 4, while exactly 1000 doesn't
// count as great. A tie goes to the player. Against 250 the half is 125: 120 gives 1 and 130 gives
// 2.
int skeeballRank(int score, int rivalScore) {
  if (score > greatScore) return 4;
  if (score >= rivalScore) return winningRank;
  return score < rivalScore / 2 ? 1 : 2;
}

REGISTER_COMPONENT(SkeeballController);

void SkeeballController::describe(Type<SkeeballController>& type) {
  using Self = SkeeballController;
  type.field("flowChart", &Self::flowChart, required)
      .field("ScoreScreen", &Self::ScoreScreen, required)
      .field("skeeballLights", &Self::skeeballLights, required)
      .field("skeeballSFX", &Self::skeeballSFX, required)
      .field("ScreenShake", &Self::ScreenShake, required)
      .field("bannerSkeeThatBall", &Self::bannerSkeeThatBall, required)
      .field("skeeThatBall", &Self::skeeThatBall, required)
      .field("gameTimerMatchText", &Self::gameTimerMatchText, required)
      .field("gameTimer", &Self::gameTimer)
      .field("physicsSkeeball", &Self::physicsSkeeball)
      .field("physicsDefault", &Self::physicsDefault)
      .field("ball", &Self::ball, required)
      .field("extraBalls", &Self::extraBalls, required)
      .field("throwForce", &Self::throwForce, required)
      .field("currentForce", &Self::currentForce)
      .field("skeeballScoreZoneMaster", &Self::skeeballScoreZoneMaster, required)
      .field("skeeBallEater", &Self::skeeBallEater, required)
      .field("throwSpot", &Self::throwSpot, required)
      .field("extraBallSpawnSpot", &Self::extraBallSpawnSpot, required)
      .field("guideBall", &Self::guideBall, required)
      .field("skeeballUI", &Self::skeeballUI)
      .field("totalBalls", &Self::totalBalls)
      .field("timeToChill", &Self::timeToChill)
      .field("scoreMasterVorov", &Self::scoreMasterVorov, required)
      .field("skeeBallEaterVorov", &Self::skeeBallEaterVorov, required)
      .field("throwSpotVorov", &Self::throwSpotVorov, required)
      .field("extraBallSpawnSpotVorov", &Self::extraBallSpawnSpotVorov, required)
      .field("vorovPlaying", &Self::vorovPlaying)
      .field("ticketTemplate", &Self::ticketTemplate, required)
      .field("ticketCondomTemplate", &Self::ticketCondomTemplate, required)
      .field("ticketSpawnSpot", &Self::ticketSpawnSpot, required)
      .field("ticketCounterText", &Self::ticketCounterText, required)
      .field("signFlashObj", &Self::signFlashObj, required)
      .field("ticketCounterNum", &Self::ticketCounterNum)
      .method("SetExitToMenu", &Self::SetExitToMenu)
      .method("WaitAndVorovSequence", &Self::WaitAndVorovSequence)
      .method("make8BallsVorov", &Self::make8BallsVorov);
}

void SkeeballController::onStart() {
  // timeToChill itself is counted down, so its tuned value is kept here for coolDown() to restore.
  timeToChillStart = timeToChill;
  setGravity(physicsSkeeball);
  start(startGameSequence());
}

// The waits add up: Vorov's sequence starts about 7 s in, and the clock half a second later.
Sequence SkeeballController::startGameSequence() {
  co_await seconds(0.5f);
  bannerSkeeThatBall->setActive(true);
  skeeThatBall->play();
  co_await seconds(2);
  bannerSkeeThatBall->setActive(false);
  co_await seconds(2);
  start(Make8BallsSequence());
  make8BallsVorov();
  co_await seconds(2.5f);
  start(vorovSequence());
  co_await seconds(0.5f);
  gameTimerMatchText->object().setActive(true);
  gameTimerStarted = true;
}

void SkeeballController::onUpdate() {
  if (gameTimerStarted) runGameTimer();
  vorovScore = scoreMasterVorov->score;

  // canThrow still has its value from the previous update here, so the very first update can't
  // throw. The tray must also have held a prop at some time.
  if (gamePress() && !tooHot && canThrow && skeeBallEater->ballInZone) throwBall();
  canThrow = totalBalls > 0;
  // The flag drops when the count reaches 9, but by then the supply loop is already in its next
  // wait and adds one more: without any throws, a supply ends at 10.
  if (totalBalls > enoughBalls) makingBalls = false;
  coolDown();
  // The player's lane goes first because make8Balls() sets makingBalls, without which Vorov's loop
  // would end at once.
  if (totalBalls <= 0 && !makingBalls) {
    make8Balls();
    make8BallsVorov();
  }
  // Both true shows the parts and both false hides them. When the two differ, the parts stay as
  // they are, so running out of balls after the tray has held one doesn't hide them.
  if (canThrow == skeeBallEater->ballInZone) {
    for (const Ref<Object>& part : skeeballUI) part->setActive(canThrow);
  }
}

void SkeeballController::runGameTimer() {
  // Rounded and not padded: 59.6 shows as ":60" and 9.2 as ":9".
  gameTimerMatchText->setText(fmt::format(":{}", roundToInt(gameTimer)));
  gameTimer -= time::delta();
  if (gameTimer > 0) return;
  endGame();
  // With the flag down the clock is not run again, so the result is given once.
  gameTimerStarted = false;
}

void SkeeballController::endGame() {
  setGravity(physicsDefault);
  const int rank = skeeballRank(skeeballScoreZoneMaster->score, vorovScore);
  // Leaving for the menu takes precedence over the result; otherwise ranks 1 and 2 lose.
  const char* exit = _exitToMenu ? "QUITTOMENU" : rank < winningRank ? "LOSE" : "QUIT";
  ScoreScreen->BeginScoreScreen(rank, [story = flowChart, exit] { story->ExecuteBlock(exit); });
}

Sequence SkeeballController::WaitAndVorovSequence(float vorovTime) {
  co_await seconds(vorovTime);
  setGravity(physicsDefault);
  flowChart->ExecuteBlock("CONTINUE QUESTION");
}

void SkeeballController::launchFrom(const Transform& spot, Ref<SkeeballEater> tray) {
  const Object& thrown = spawn(ball, spot);
  thrown.get<Rigidbody>()->addImpulse({0, 0, throwForce});
  // The ball carries its own copy of the force, so a later move of the gauge doesn't change a ball
  // that is already rolling.
  thrown.get<SkeeballBall>()->ballForce = currentForce;
  // The prop goes half a second after the launch. The tray is captured by value because the
  // callback runs after this method has returned.
  after(pickUpDelay, [tray] { tray->destroyBall(); });
}

void SkeeballController::throwBall() {
  launchFrom(*throwSpot, skeeBallEater);
  ScreenShake->shake = throwShakeTime;
  skeeballSFX->playThrowSound();
  // onUpdate() calls coolDown() after this, so the guide ball is hidden in the same update as the
  // throw.
  tooHot = true;
  --totalBalls;
}

// Time runs down only while tooHot is set, and the full value is put back when it ends, so each
// throw waits equally long.
void SkeeballController::coolDown() {
  if (tooHot) timeToChill -= time::delta();
  if (timeToChill <= 0) {
    tooHot = false;
    timeToChill = timeToChillStart;
  }
  guideBall->setActive(!tooHot);
}

Sequence SkeeballController::vorovSequence() {
  // Checked only between throws: if it is false when the sequence starts, Vorov never throws, and
  // if it is cleared during a wait, one more throw still follows.
  while (vorovPlaying) {
    co_await seconds(vorovInterval);
    throwBallVorov();
  }
}

void SkeeballController::makeExtraBall() { spawn(extraBalls, *extraBallSpawnSpot); }

// His supply follows the player's, who throws faster: without a limit his return would overflow.
void SkeeballController::makeExtraBallVorov() {
  // Forgets the props that are gone, so that the size below counts only those still in his return.
  std::erase_if(vorovBalls_, [](const Ref<Object>& prop) { return !prop; });
  if (vorovBalls_.size() < returnCapacity)
    vorovBalls_.emplace_back(&spawn(extraBalls, *extraBallSpawnSpotVorov));
}

void SkeeballController::make8Balls() {
  // Must be set before the sequence starts, since its loop runs only while this is true.
  makingBalls = true;
  start(Make8BallsSequence());
  setGravity(physicsSkeeball);
}

Sequence SkeeballController::Make8BallsSequence() {
  // exchange() returns the old value and sets the flag, so the bell and the lights mark only the
  // first supply.
  if (!std::exchange(firstTime, true)) {
    skeeballSFX->playBell();
    skeeballLights->playBlinkingLights(openingBlinkTime);
  }
  while (makingBalls) {
    co_await seconds(supplyInterval);
    makeExtraBall();
    ++totalBalls;
  }
}

Sequence SkeeballController::Make8BallsVorovSequence() {
  // Watches the player's flag; his own number of balls doesn't end the loop, it only makes
  // makeExtraBallVorov() skip a prop.
  while (makingBalls) {
    co_await seconds(supplyInterval);
    makeExtraBallVorov();
  }
}

// Five tickets take about a second. A count of zero or less gives none.
Sequence SkeeballController::giveTickets(int howMany) {
  for (int i = 0; i < howMany; ++i) {
    dispenseTicket();
    co_await seconds(ticketInterval);
  }
}

void SkeeballController::dispenseTicket() {
  // Just one value of the draw counts as rare, which makes it roughly one ticket in a hundred.
  const bool rare = random::range(0, rareTicketOdds) == 1;
  const Object& ticket = instantiate(rare ? ticketCondomTemplate : ticketTemplate);
  ticket.transform().setPosition(ticketSpawnSpot->position());
  // Called once for each axis, so the three spins differ.
  const auto twist = [] { return float(random::range(-50, 60)); };
  const Ref<Rigidbody> body = ticket.get<Rigidbody>();
  body->addImpulse(ticketImpulse);
  body->addTorqueImpulse({twist(), twist(), twist()});
  flashSign();
}

void SkeeballController::flashSign() {
  signFlashObj->setActive(true);
  // The flash is shorter than the gap between tickets, 0.1 s against 0.2 s, so the sign goes dark
  // before the next one of a run.
  after(signFlashTime, [this] { signFlashObj->setActive(false); });
  ticketCounterText->text = std::to_string(++ticketCounterNum);
}

}  // namespace mt
