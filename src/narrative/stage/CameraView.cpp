/*
 * Finds a view by its path, inactive objects included, and hands out its transform and size as one
 * placement; the first match wins, and no match gives null.
 */
#include "narrative/stage/CameraView.h"

#include "engine/Engine.h"

namespace mt {

REGISTER_COMPONENT(CameraView);

void CameraView::describe(Type<CameraView>& type) { type.field("viewSize", &CameraView::viewSize); }

Ref<CameraView> CameraView::find(std::string_view path) {
  for (CameraView* view : findAll<CameraView>(Search::IncludeInactive)) {
    if (pathEndsWith(view->object(), path)) return view;
  }
  return nullptr;
}

ViewPlacement CameraView::placement() const {
  return {transform().position(), transform().rotation(), viewSize};
}

}  // namespace mt
