/*
 * Builds the grid of won pictures from the global save and opens one of them large in a modal. The
 * start makes a thumb for each picture, links the thumbs for key navigation and then picks the
 * first selection. A thumb that is pressed first has itself remembered, so the selection can
 * return to it, and then opens its picture by name. The title's faces are unlocked from the same
 * list.
 */
#include "story/ending/Gallery.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "shell/input/SelectionHandlers.h"
#include "state/MainGameController.h"
#include "state/Utils.h"
#include "state/records/GlobalSave.h"
#include "story/ending/Endings.h"

namespace mt {
namespace {

constexpr int columns = 2;

const std::vector<std::string>& unlockedPictures() {
  return MainGameController::Instance()->GlobalSave().PortraitsUnlocked;
}

}  // namespace

REGISTER_COMPONENT(GalleryController);
REGISTER_COMPONENT(GalleryThumb);
REGISTER_COMPONENT(TitleScreenPortraitsUnlock);

void GalleryController::describe(Type<GalleryController>& type) {
  using Self = GalleryController;
  type.field("pinupModal", &Self::pinupModal, required)
      .field("pinupFullscreen", &Self::pinupFullscreen, required)
      .field("thumbsRoot", &Self::thumbsRoot, required)
      .field("thumbTemplate", &Self::thumbTemplate, required)
      .field("backBtn", &Self::backBtn, required)
      .field("emptyNote", &Self::emptyNote, required)
      .method("ClosePinup", &Self::ClosePinup);
}

void GalleryController::onStart() {
  for (const std::string& key : unlockedPictures()) {
    const std::optional<DadPinup> picture = DadPinup::find(key);
    // A key without a picture gets no thumb and leaves no gap, so the indices in linkThumbs match
    // the grid as shown.
    if (!picture) continue;
    pinupMap[key] = picture->pinup;
    Object& thumb = instantiate(thumbTemplate, &thumbsRoot->transform());
    thumb.name = key + " thumb";
    thumb.get<GalleryThumb>()->Init(key, *this, picture->pinup);
    galleryThumbs.push_back(thumb.tryGet<Selectable>());
  }
  emptyNote->setActive(galleryThumbs.empty());
  // Without a thumb, at(0) would be null and would become the menu's first button.
  if (!galleryThumbs.empty()) linkThumbs();
  SelectDefaultSelectable();
}

void GalleryController::linkThumbs() {
  const auto at = [&](int index) {
    // Indices before the first thumb mean the back button, and those past the last mean no
    // neighbour. With five thumbs, up from thumb 1 asks for -1 and reaches the back button, while
    // down from thumb 3 asks for 5 and finds nothing. Left and right run on across the rows: right
    // from 1 is 2.
    return index < 0 ? backBtn.get() : index < std::ssize(galleryThumbs) ? galleryThumbs[index] : nullptr;
  };
  for (int i = 0; i < std::ssize(galleryThumbs); ++i) {
    Utils::ReNavButton(*at(i), at(i - 1), "left");
    Utils::ReNavButton(*at(i), at(i + 1), "right");
    Utils::ReNavButton(*at(i), at(i - columns), "up");
    Utils::ReNavButton(*at(i), at(i + columns), "down");
  }
  Utils::ReNavButton(*backBtn, at(0), "down");
  Utils::ReNavButton(*backBtn, at(0), "right");
  object().get<ModalMenu>()->SetFirstButton(at(0));
}

void GalleryController::OpenPinup(const std::string& dadName) {
  pinupFullscreen->sprite = pinupMap[dadName];
  pinupModal->ToggleMenu();
}

void GalleryController::RememberSelectable(Selectable* newSelected) { LastSelected = newSelected; }

void GalleryController::SelectDefaultSelectable() {
  // The remembered thumb counts only while keys are in use. Otherwise, or before a thumb was
  // opened, the menu chooses.
  if (LastSelected && input::usingKeys()) return LastSelected->select();
  object().get<ModalMenu>()->SelectDefaultSelectable(false);
}

void GalleryThumb::describe(Type<GalleryThumb>& type) {
  type.field("thumb", &GalleryThumb::thumb, required).method("openPinup", &GalleryThumb::openPinup);
}

void GalleryThumb::Init(const std::string& nameIn, GalleryController& controlIn, Asset<Sprite> pinup) {
  dadName = nameIn;
  controller = controlIn;
  thumb->sprite = std::move(pinup);
  object().get<UISelectionPointerTakeover>()->fallbackSelect =
      controlIn.object().get<ModalMenu>()->DefaultSelect;
}

void GalleryThumb::openPinup() {
  controller->RememberSelectable(object().tryGet<Selectable>());
  controller->OpenPinup(dadName);
}

void TitleScreenPortraitsUnlock::describe(Type<TitleScreenPortraitsUnlock>& type) {
  type.field("facesMap", &TitleScreenPortraitsUnlock::facesMap, required);
}

void TitleScreenPortraitsUnlock::onStart() {
  for (const std::string& key : unlockedPictures()) {
    if (const auto* faces = facesMap.find(key)) {
      for (const Ref<Image>& face : *faces) face->material = nullptr;
    }
  }
}

}  // namespace mt
