#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "tilegames/drosk/GameService.h"

namespace mt {

// Lends out tile visuals and bullets, so that a scrolling level makes no new ones.
class DROSKObjectPool : public GameService<DROSKObjectPool> {
 public:
  static void describe(Type<DROSKObjectPool>& type);

  // It has no parent. One that was used before is still inactive.
  Transform& SpawnObject(const Asset<Template>& original);
  void ReleaseObject(Transform& borrowed);

 private:
  std::map<std::string, std::vector<Ref<Object>>> myPool;  // by template: all copies, lent or parked
};

}  // namespace mt
