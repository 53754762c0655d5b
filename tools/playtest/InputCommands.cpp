/*
 * Turns script lines into mouse, finger, keyboard and gamepad input, and into changes of the
 * screen's size and safe area. Most commands read their words and hand over to a Driver method.
 * wheel, resize and cutout act on the input or the screen themselves and then step the driver, so
 * that a frame runs with the change. hold leaves something down until a matching release, so other
 * commands can run in between.
 */
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace mt {
namespace {

const ScriptCommand click("click", [](Driver& driver, Words& words) { driver.click(words.target()); });
const ScriptCommand rightClick("rightclick", [](Driver& driver, Words& words) {
  driver.click(words.target(), input::rightMouse);
});
const ScriptCommand tap("tap", [](Driver& driver, Words& words) { driver.tap(words.target()); });
const ScriptCommand point("point", [](Driver& driver, Words& words) { driver.point(words.target()); });
const ScriptCommand key("key", [](Driver& driver, Words& words) { driver.key(words.text()); });
const ScriptCommand pad("pad", [](Driver& driver, Words& words) { driver.pad(words.text()); });
const ScriptCommand type("type", [](Driver& driver, Words& words) { driver.type(words.text()); });
const ScriptCommand plug("plug", [](Driver& driver, Words&) { driver.plug(); });
const ScriptCommand unplug("unplug", [](Driver& driver, Words&) { driver.unplug(); });

const ScriptCommand hold("hold", [](Driver& driver, Words& words) {
  const std::string device = words.oneOf({"key", "pad", "mouse", "finger"});
  if (device == "key") driver.holdKey(words.text());
  if (device == "pad") driver.holdPad(words.text());
  if (device == "mouse") driver.holdMouse(words.target());
  if (device == "finger") driver.holdFinger(words.target());
});

const ScriptCommand release("release", [](Driver& driver, Words& words) {
  const std::string device = words.oneOf({"key", "pad", "mouse", "finger"});
  if (device == "key") driver.holdKey(words.text(), false);
  if (device == "pad") driver.holdPad(words.text(), false);
  if (device == "mouse") {
    // With a target, the pointer moves there before the button goes up, so hold and release
    // together can make a drag. Without one, the button goes up where the pointer is.
    if (!words.empty()) driver.point(words.target());
    driver.releaseMouse();
  }
  if (device == "finger") {
    if (!words.empty()) driver.holdFinger(words.target());
    driver.releaseFinger();
  }
});

const ScriptCommand drag("drag", [](Driver& driver, Words& words) {
  const bool mouse = words.oneOf({"mouse", "finger"}) == "mouse";
  // Separate statements fix the reading order, since C++ leaves the order of function arguments
  // open.
  const Target from = words.target();
  const Target to = words.target();
  const float seconds = words.empty() ? Driver::dragTime : words.number();
  mouse ? driver.dragMouse(from, to, seconds) : driver.dragFinger(from, to, seconds);
});

const ScriptCommand stick("stick", [](Driver& driver, Words& words) {
  const std::string axis = words.text();
  driver.stick(axis, words.number());
});

const ScriptCommand wheel("wheel", [](Driver& driver, Words& words) {
  driver.input().wheel(words.number());
  driver.step();
});

const ScriptCommand resize("resize", [](Driver& driver, Words& words) {
  const Vec2 size = parseSize(words.text());
  screen::resize(int(size.x), int(size.y));
  driver.step();
});

const ScriptCommand cutout("cutout", [](Driver& driver, Words& words) {
  // Braces evaluate from left to right, so the four numbers are the left, bottom, right and top
  // margins. On a 1280 by 720 screen, 0 20 0 40 gives a safe area from (0, 20) to (1280, 680).
  const Vec2 leftBottom{words.number(), words.number()};
  const Vec2 rightTop{words.number(), words.number()};
  screen::setSafeArea(Rect::between(leftBottom, screen::size() - rightTop));
  driver.step();
});

}  // namespace
}  // namespace mt
