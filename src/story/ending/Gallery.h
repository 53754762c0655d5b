#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Resources.h"
#include "shell/menus/ModalMenu.h"

namespace mt {

class Image;
class Sprite;
struct Template;

// The window of unlocked pictures, two to a row in the order they were won.
class GalleryController : public Component, public ModalSelector {
 public:
  static void describe(Type<GalleryController>& type);

  void OpenPinup(const std::string& dadName);
  void ClosePinup() { pinupModal->ToggleMenu(); }
  void RememberSelectable(Selectable* newSelected);
  void SelectDefaultSelectable() override;

  Ref<ModalMenu> pinupModal;
  Ref<Image> pinupFullscreen;
  Ref<Object> thumbsRoot;
  Asset<Template> thumbTemplate;
  Ref<Selectable> backBtn;
  Ref<Object> emptyNote;  // shown while there is no picture

 private:
  void onStart() override;

  void linkThumbs();

  OrderedMap<Asset<Sprite>> pinupMap;  // the unlocked ones
  std::vector<Selectable*> galleryThumbs;
  Ref<Selectable> LastSelected;
};

// One picture of the gallery's grid.
class GalleryThumb : public Component {
 public:
  static void describe(Type<GalleryThumb>& type);

  void Init(const std::string& nameIn, GalleryController& controlIn, Asset<Sprite> pinup);
  void openPinup();

  Ref<Image> thumb;

 private:
  std::string dadName;
  Ref<GalleryController> controller;
};

// Takes the locked look off the title's faces of the dads whose picture has been won.
class TitleScreenPortraitsUnlock : public Component {
 public:
  static void describe(Type<TitleScreenPortraitsUnlock>& type);

  OrderedMap<std::vector<Ref<Image>>> facesMap;

 private:
  void onStart() override;
};

}  // namespace mt
