/*
 * Matches the name plate to whatever the name text holds in each late update. A name opens the
 * plate and brings out its material, and a blank one selects the narrator's background and shrinks
 * the plate away. The speaker is read afresh every time, so whoever writes the name has nothing to
 * announce here.
 */
#include "story/dialog/NameTextMonitor.h"

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/motion/Animator.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/Wallpaper.h"

namespace mt {

REGISTER_COMPONENT(NameTextMonitor);

void NameTextMonitor::describe(Type<NameTextMonitor>& type) {
  type.field("nameText", &NameTextMonitor::nameText, required)
      .field("nameTextWrapper", &NameTextMonitor::nameTextWrapper, required)
      .field("dialogBG", &NameTextMonitor::dialogBG, required)
      .field("defaultDialogBG", &NameTextMonitor::defaultDialogBG)
      .field("narratorDialogBG", &NameTextMonitor::narratorDialogBG)
      .field("nameBG", &NameTextMonitor::nameBG, required)
      .field("defaultNameBG", &NameTextMonitor::defaultNameBG)
      .field("nameMaterials", &NameTextMonitor::nameMaterials);
}

void NameTextMonitor::onCreate() {
  animator = object().get<Animator>();
  for (const auto& entry : nameMaterials) entry.second->setVector("_OffsetSpeed", wallpaperDrift);
}

void NameTextMonitor::onLateUpdate() {
  // Trimmed first, so a name of blanks alone counts as the narrator.
  const std::string_view speaker = trim(nameText->text);
  animator->setBool("Open", !speaker.empty());
  dialogBG->material = speaker.empty() ? narratorDialogBG : defaultDialogBG;
  // The plate's own material is left as it was, since a plate scaled to nothing does not show it.
  if (speaker.empty()) return nameTextWrapper->setLocalScale({0, 0, 1});
  const Asset<Material>* own = nameMaterials.find(speaker);
  nameBG->material = own ? *own : defaultNameBG;
}

}  // namespace mt
