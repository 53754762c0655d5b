/*
 * Developer aids that share little but their purpose. One puts a text field over the screen and
 * logs the objects under a click, one draws two coloured frames at the picture's edge, one logs
 * when it is enabled and one destroys its own object. The rest are registered without behaviour of
 * their own.
 */
#include "shell/developer/Overlays.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/scene/Template.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Ui.h"

namespace mt {
namespace {

// Of the picture's width or height, for one band on one side.
constexpr float bandShare = 0.05f;

// Draws a hollow frame as four strips. The side strips leave out the height of the top and bottom
// ones, so no corner is painted twice, which would show in a translucent colour.
void drawBand(const Rect& outer, Vec2 thickness, Color color) {
  const float sideHeight = outer.height - 2 * thickness.y;
  for (const float y : {outer.y, outer.max().y - thickness.y})
    drawOverScreen({outer.x, y, outer.width, thickness.y}, color);
  for (const float x : {outer.x, outer.max().x - thickness.x})
    drawOverScreen({x, outer.y + thickness.y, thickness.x, sideHeight}, color);
}

}  // namespace

REGISTER_COMPONENT(DebugLineHUD);
REGISTER_COMPONENT(TitleSafeAreaDisplay);
REGISTER_COMPONENT(LogWhenEnabled);
REGISTER_COMPONENT(UIDebugger);
REGISTER_COMPONENT(GameSpeedDebug);
REGISTER_COMPONENT(NewBehaviourScript);
REGISTER_COMPONENT(HiResScreenShots);
REGISTER_COMPONENT(InkCompiler);
REGISTER_COMPONENT(BuildADadPrefabBuilder);

// Climbs to the root first and appends names on the way back, so the root comes first.
std::string DebugLineHUD::AddParent(const Object& g) {
  return g.parent() ? AddParent(*g.parent()) + ">" + g.name : g.name;
}

void DebugLineHUD::SetText(const std::optional<std::string>& txt) {
  // Has no effect without a text, or before onStart has found the field.
  if (txt && inputBox) inputBox->setText(*txt);
}

void DebugLineHUD::onStart() {
  Object& overlay = instantiate(resources::load<Template>("developer/DevLine"), &transform());
  overlay.name = "DEBUGCANVAS";
  inputBox = overlay.getInChildren<TextField>();
  inputBox->beginEditing();
}

void DebugLineHUD::onUpdate() {
  // Stands before the click test, which ends the update on frames without a click.
  if (input::keyDown("`")) inputBox->beginEditing();
  if (!input::mouseButtonDown(input::leftMouse)) return;
  log::info("Checking! Any hits?");
  std::string paths;
  for (const Object* hit : ui::hitsAt(input::mousePosition())) paths += AddParent(*hit) + " //// ";
  if (!paths.empty()) log::info("Clicked on: ==== {}", paths);
}

void TitleSafeAreaDisplay::describe(Type<TitleSafeAreaDisplay>& type) {
  type.field("alpha", &TitleSafeAreaDisplay::alpha);
}

void TitleSafeAreaDisplay::onLateUpdate() {
  const Rect picture = object().get<Camera>()->pixelRect();
  // For a picture of 1920 by 1080 each band is 96 wide at the sides and 54 high at top and bottom.
  const Vec2 thickness = picture.size() * bandShare;
  drawBand(picture, thickness, {1, 0, 0, alpha});
  // The yellow frame begins where the red one ends but keeps its thickness, so together they reach
  // 192 and 108 pixels inwards.
  drawBand(Rect::between(picture.min() + thickness, picture.max() - thickness), thickness, {1, 1, 0, alpha});
}

void LogWhenEnabled::onEnable() { log::info("{} has been activated", name()); }

void UIDebugger::onStart() { object().destroy(); }

void InkCompiler::describe(Type<InkCompiler>& type) { type.field("InkFilePath", &InkCompiler::InkFilePath); }

}  // namespace mt
