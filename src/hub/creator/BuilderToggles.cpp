/*
 * Keeps the creator's toggles in step with the dad being built. A tab hands itself to the
 * controller to change section. Style and colour buttons report to their picker, which Populate or
 * init must have given them first, while an outfit toggle sets the dad's clothes itself. Styles
 * and outfits are previewed on mannequins, and the shared base passes each toggle's state to its
 * animator.
 */
#include "hub/creator/BuilderToggles.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "hub/creator/BuildADadController.h"
#include "hub/creator/PartPicker.h"
#include "state/rig/Rig.h"

namespace mt {
namespace {

void logSelection() { log::info("<color=red>EVENT:</color> Completed selection."); }

}  // namespace

void DadBuilderToggleButton::describe(Type<DadBuilderToggleButton>& type) {
  type.field("toggle", &DadBuilderToggleButton::toggle, required)
      .field("buttonAnimator", &DadBuilderToggleButton::buttonAnimator, required)
      .method("onValueChanged", &DadBuilderToggleButton::onValueChanged);
}

void DadBuilderToggleButton::onValueChanged() { buttonAnimator->setBool("Selected", toggle->isOn()); }

void DadBuilderToggleButton::mark(bool on) {
  // The quiet setter leaves the animator to be updated by hand, hence the call that follows.
  toggle->setOnQuietly(on);
  onValueChanged();
}

REGISTER_COMPONENT(PartSectionTab);

void PartSectionTab::describe(Type<PartSectionTab>& type) {
  type.inherit<DadBuilderToggleButton>()
      .field("partPicker", &PartSectionTab::partPicker)
      .method("OnToggle", &PartSectionTab::OnToggle);
}

void PartSectionTab::onCreate() {
  if (const Ref<Object> controller = findObject("DadController"))
    badc = controller->get<BuildADadController>();
  OnToggle();
}

void PartSectionTab::OnToggle() {
  // With no controller found, the tab does nothing. The toggle's state is not tested here, so the
  // controller gets the tab whether it is on or off.
  if (!badc) return;
  // Inactive outfits are included, so that those hidden now also take on the dad's current build.
  for (ClothesToggle* outfit :
       partPicker->object().getAllInChildren<ClothesToggle>(Search::IncludeInactive)) {
    outfit->matchBuild();
  }
  badc->ChangeSection(this);
  log::info("<color=blue>EVENT:</color>Change section.");
}

void PartSectionTab::onUpdate() {
  if (toggle->isOn() && toggle->isSelected() && input::buttonUp("UISubmit"))
    partPicker->firstButton->select();
}

void PartSectionTab::onSelect() {
  if (!input::usingKeys()) return;
  logSelection();
  toggle->setOn(true);
}

REGISTER_COMPONENT(ConsoleSelectable);

void ConsoleSelectable::onSelect() {
  logSelection();
  const Ref<PartSectionTab> pst = object().get<PartSectionTab>();
  // The toggle is not turned on here, so its handlers are called by hand. A PartSectionTab must
  // sit on the same object.
  pst->onValueChanged();
  pst->OnToggle();
}

REGISTER_COMPONENT(PartButton);

void PartButton::describe(Type<PartButton>& type) {
  type.inherit<DadBuilderToggleButton>()
      .property("index", &PartButton::index)
      .method("OnToggle", &PartButton::OnToggle);
}

// The style takes the place of the mannequin's own, or else goes on its spare layer.
void PartButton::Populate(PartPicker& picker, int partIndex) {
  log::info("Creating button {} at sibling index {}", partIndex, index());
  pp = &picker;
  const Asset<PartType>& partType = picker.part->partType;
  const Object& mannequin = *object().descendant("Mannequin");
  // A part type named "hair" uses the mannequin's child of that name if there is one, and "misc"
  // if not. A Part already on that layer is reused, not doubled.
  Ref<Object> layer = mannequin.child(partType->name);
  if (!layer) layer = mannequin.child("misc");
  targetPart = layer->tryGet<Part>() ? layer->tryGet<Part>() : &layer->add<Part>();
  targetPart->partType = partType;
  targetPart->image().material = partType->material;
  targetPart->SetStyle(partIndex);
}

void PartButton::OnToggle() {
  // A button that has been turned off stays silent, so the picker hears only of the new choice.
  if (toggle->isOn()) pp->PartChange(*this);
}

int PartButton::index() const { return transform().siblingIndex(); }

REGISTER_COMPONENT(ColorButton);

void ColorButton::describe(Type<ColorButton>& type) {
  type.inherit<DadBuilderToggleButton>()
      .field("swatch", &ColorButton::swatch, required)
      .method("OnToggle", &ColorButton::OnToggle);
}

void ColorButton::init(PartPicker& picker, Color shown) {
  pp = &picker;
  color = swatch->color = shown;
}

void ColorButton::OnToggle() {
  if (toggle->isOn()) pp->ColorChange(*this);
}

REGISTER_COMPONENT(ClothesToggle);

void ClothesToggle::describe(Type<ClothesToggle>& type) {
  type.inherit<DadBuilderToggleButton>().method("SetStyle", &ClothesToggle::SetStyle);
}

void ClothesToggle::init(PartPicker& picker, int outfit) {
  partPicker = &picker;
  targetClothes = picker.badc->clothes;
  clothesRef = object().getInChildren<Clothes>(Search::IncludeInactive);
  clothesRef->SetStyle(outfit);
  matchBuild();
  // If the dad wears outfit 2, the toggle made for 2 is turned on and the others off.
  toggle->setOn(outfit == targetClothes->styleIndex);
}

void ClothesToggle::matchBuild() { clothesRef->bod->SetStyle(targetClothes->bod->styleIndex); }

void ClothesToggle::SetStyle() {
  if (!toggle->isOn()) return;
  partPicker->partTitle->text = clothesRef->style().label;
  targetClothes->SetStyle(clothesRef->styleIndex);
}

}  // namespace mt
