/*
 * Keeps a list of copies for each template name and reuses an inactive one before it makes
 * another.
 */
#include "tilegames/drosk/DROSKObjectPool.h"

#include <algorithm>

#include "engine/Engine.h"

namespace mt {

REGISTER_COMPONENT(DROSKObjectPool);

void DROSKObjectPool::describe(Type<DROSKObjectPool>& type) {
  type.field("isPersistant", &DROSKObjectPool::isPersistant);
}

Transform& DROSKObjectPool::SpawnObject(const Asset<Template>& original) {
  std::vector<Ref<Object>>& copies = myPool[original->name];
  // Copies destroyed elsewhere must go first, as the search below reads through each reference.
  std::erase_if(copies, [](const Ref<Object>& copy) { return !copy || copy->doomed(); });
  // Inactive means free, so a borrower must activate its copy before the next spawn of that
  // template, or both get the same one.
  const auto parked = std::find_if(copies.rbegin(), copies.rend(),
                                   [](const Ref<Object>& copy) { return !copy->activeSelf(); });
  if (parked != copies.rend()) {
    (*parked)->transform().setParent(nullptr, false);
    return (*parked)->transform();
  }
  Object& made = instantiate(original);
  made.name = original->stem();
  copies.emplace_back(made);
  return made.transform();
}

void DROSKObjectPool::ReleaseObject(Transform& borrowed) {
  borrowed.object().setActive(false);
  borrowed.setParent(&transform());
}

}  // namespace mt
