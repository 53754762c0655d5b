/*
 * Runs an Application in this process and feeds it input frame by frame. Waiting and input alike
 * go through step to stall, which runs the frame, throws on a logged error that was not allowed
 * and then calls afterFrame. Scripts enter through run, one line at a time. The log subscription
 * outlasts each Application, so it hears the game start and quit while finish and restart tear it
 * down.
 */
#include "playtest/Driver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Png.h"
#include "engine/render/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "playtest/FieldPath.h"
#include "playtest/Script.h"
#include "playtest/TemporaryFolder.h"

namespace mt {
namespace {

// Rounds to the nearest frame: 0.25 s is 15 frames, and less than half a frame is none.
int framesIn(float seconds) { return int(std::lround(seconds / Driver::frameTime)); }

}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)) {
  if (options_.contentDir.empty()) options_.contentDir = SOURCE_CONTENT_DIR;
  if (options_.dataDir.empty()) {
    temporary_ = std::make_unique<TemporaryFolder>();
    options_.dataDir = temporary_->path();
  }
  // Subscribed before start, or errors from the game's first moments would be missed. log_ keeps
  // each line for logged to search, while errors_ holds those that checkLog has yet to judge.
  logging_ = log::written.subscribe([this](log::Level level, const std::string& line) {
    log_.append(line).push_back('\n');
    if (level == log::Level::Error) errors_.push_back(line);
  });
  start();
}

Driver::~Driver() {
  try {
    finish();
  } catch (const Error& error) {
    fmt::print(stderr, "{}\n", error.what());
    std::fflush(nullptr);
    // A destructor must not throw, so the process ends here, flushed first because _Exit need not
    // do that. While another exception is unwinding the stack, that one is left to report the
    // failure.
    if (std::uncaught_exceptions() == 0) std::_Exit(EXIT_FAILURE);
  }
}

// The first frame's errors are judged later, so that a script can begin by allowing them.
void Driver::start() {
  input_ = std::make_unique<VirtualInput>();
  application_ = std::make_unique<Application>(AppOptions{.title = "playtest",
                                                          .dataDir = options_.dataDir,
                                                          .contentDir = options_.contentDir,
                                                          .cookedDir = BUILT_DATA_DIR,
                                                          .firstScene = options_.scene,
                                                          .width = options_.width,
                                                          .height = options_.height,
                                                          .dpi = options_.dpi,
                                                          .seed = options_.seed,
                                                          .headless = !options_.window,
                                                          .fullscreen = options_.fullscreen,
                                                          .verbose = options_.verbose,
                                                          .quiet = !options_.verbose});
  application_->frame(frameTime);
}

void Driver::finish() {
  // The application goes before its input, the reverse of start. The log is judged last, so that
  // errors logged while quitting count too. The destructor may follow an explicit finish, as
  // resetting empty pointers does nothing.
  application_.reset();
  input_.reset();
  checkLog();
}

void Driver::restart() {
  finish();
  forgetLog();
  quitOverruled_ = false;
  start();
}

std::string Driver::run(std::string_view script, std::string_view file) {
  printed_.clear();
  int number = 0;
  for (const std::string& line : split(script, "\n")) {
    ++number;
    if (finished()) break;
    try {
      Words words(line);
      if (words.empty()) continue;
      // An allow line skips the check, so several in a row can excuse waiting errors before the
      // next other command judges them.
      const bool allows = words.peek() == "allow";
      ScriptCommand::execute(*this, words);
      if (!allows) checkLog();
    } catch (const std::exception& error) {
      throw Error("{}:{}: {}\n  {}{}", file, number, trim(line), error.what(), describeScreen());
    }
  }
  return printed_;
}

std::string Driver::describeScreen() const {
  if (finished()) return "";
  std::string text = fmt::format("\n  scene: {}\n  visible texts:", scenes::active());
  for (const std::string& line : visibleTexts()) text += "\n    " + line;
  return text;
}

void Driver::print(const std::string& line) {
  printed_ += line + "\n";
  if (echo) echo(line);
}

void Driver::allow(std::string errorText) { allowed_.push_back(std::move(errorText)); }

void Driver::checkLog() {
  // Emptied before the judging, so an error is thrown once and does not fail later calls as well.
  std::vector<std::string> errors = std::exchange(errors_, {});
  std::erase_if(errors, [this](const std::string& error) {
    return std::ranges::any_of(allowed_, [&](const std::string& part) { return contains(error, part); });
  });
  if (!errors.empty()) throw Error("unexpected error: {}", join(errors, "\n  unexpected error: "));
}

bool Driver::logged(const std::string& part) {
  // The search resumes where the text was last known to be absent, so asking after each frame does
  // not read the whole log again. Lines are appended whole, so a text within one line cannot
  // straddle that point. A find does not move it, so the answer stays true until forgetLog.
  std::size_t& from = searchedLog_[part];
  if (log_.find(part, from) != log_.npos) return true;
  from = log_.size();
  return false;
}

void Driver::forgetLog() {
  log_.clear();
  log_.shrink_to_fit();
  // These are offsets into the old log; if kept, they would skip the beginning of the new one.
  searchedLog_.clear();
}

void Driver::stall(float seconds) {
  if (finished()) throw Error("the game has ended");
  application_->frame(seconds);
  checkLog();
  if (afterFrame) afterFrame();
}

void Driver::step(int frames) {
  for (int i = 0; i < frames; ++i) stall(frameTime);
}

void Driver::wait(float seconds) { step(framesIn(seconds)); }

void Driver::until(const std::function<bool()>& condition, float limit) {
  // The condition is tested before the first frame and after the last: a limit of 1 s allows 60
  // frames and 61 tests. It also comes before the quit test, so a condition met in the very frame
  // that quits still counts.
  for (int left = framesIn(limit); !condition(); --left) {
    if (left <= 0) throw Error("not so after {} s", limit);
    if (app::quitting() && !quitOverruled_) throw Error("the game has quit");
    step();
  }
}

void Driver::until(std::string_view condition, float limit) {
  run(fmt::format("until {} within {}", condition, limit));
}

bool Driver::holds(std::string_view condition) {
  Words words(condition);
  const Check check = ScriptCondition::read(*this, words);
  words.end();
  return check();
}

Value Driver::get(std::string_view field) const { return FieldPath(field).get(); }

void Driver::point(const Target& target) {
  input_->moveMouse(target.locate());
  step();
}

void Driver::holdMouse(const Target& target) {
  point(target);
  input_->mouseButton(true);
  step();
}

void Driver::releaseMouse() {
  input_->mouseButton(false);
  step();
}

void Driver::click(const Target& target, int button) {
  point(target);
  for (const bool down : {true, false}) {
    input_->mouseButton(down, button);
    step();
  }
}

void Driver::holdFinger(const Target& target, int finger) {
  input_->touch(target.locate(), finger);
  step();
}

void Driver::releaseFinger(int finger) {
  input_->lift(finger);
  step();
}

void Driver::tap(const Target& target) {
  holdFinger(target);
  releaseFinger();
}

void Driver::slide(Vec2 from, Vec2 to, float seconds, const std::function<void(Vec2)>& move) {
  // At least one move, so that a drag of 0 s still arrives and nothing is divided by zero.
  // Counting from 1 leaves out the start, where the press already is, and the last move lands on
  // the end: 0.25 s makes 15 moves.
  const int frames = std::max(framesIn(seconds), 1);
  for (int i = 1; i <= frames; ++i) move(lerp(from, to, float(i) / float(frames)));
}

void Driver::dragMouse(const Target& from, const Target& to, float seconds) {
  // Both ends are located before the press, since what is dragged may move once it is held.
  const Vec2 start = from.locate(), end = to.locate();
  holdMouse(start);
  slide(start, end, seconds, [this](Vec2 at) { point(at); });
  releaseMouse();
}

void Driver::dragFinger(const Target& from, const Target& to, float seconds) {
  const Vec2 start = from.locate(), end = to.locate();
  holdFinger(start);
  slide(start, end, seconds, [this](Vec2 at) { holdFinger(at); });
  releaseFinger();
}

void Driver::holdKey(const std::string& name, bool down) {
  input_->key(name, down);
  step();
}

void Driver::key(const std::string& name) {
  holdKey(name);
  holdKey(name, false);
}

void Driver::type(std::string_view text) {
  input_->type(text);
  step();
}

void Driver::plug() {
  if (input_->plugged()) return;
  input_->plug();
  step(2);  // one frame for the game to open it, and one for SDL to learn where its axes rest
}

void Driver::unplug() {
  input_->unplug();
  step();
}

void Driver::holdPad(const std::string& name, bool down) {
  plug();
  input_->padButton(name, down);
  step();
}

void Driver::pad(const std::string& name) {
  holdPad(name);
  holdPad(name, false);
}

void Driver::stick(const std::string& axis, float value) {
  plug();
  input_->padAxis(axis, value);
  step();
}

void Driver::shot(const std::string& file) {
  // Made absolute first, as a bare file name has no parent folder to create.
  const auto folder = std::filesystem::absolute(file).parent_path();
  std::filesystem::create_directories(folder);
  writePng(file, screen::capture());
}

}  // namespace mt
