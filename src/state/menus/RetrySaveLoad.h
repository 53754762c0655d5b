#pragma once

#include "state/Singleton.h"

namespace mt {

class ModalMenu;
class Text;

// The prompt that offers another try at reading or writing the global save.
class RetrySaveLoad : public SingletonPrefab<RetrySaveLoad> {
 public:
  static void describe(Type<RetrySaveLoad>& type);

  void EnableMenu(bool load);
  void StartRetry();

  Ref<Text> Label;
  Ref<ModalMenu> Menu;

 private:
  void onUpdate() override;

  bool Activate = false;
  bool loadMode = true;
};

}  // namespace mt
