#pragma once

#include <string>

#include "engine/core/Component.h"

namespace mt {

// Asks a console which of its buttons confirms.
class PS4EnterButton : public Component {
 public:
  // These two throw Error on a machine without the console's plugin.
  static int PRXsceSystemServiceParamGetInt(int paramId);
  static bool EnterButtonIsCircle();

 private:
  void onStart() override;
};

// On a TextField: asks for the machine's on-screen keyboard when Submit is pressed in it.
class ConsoleInput : public Component {
 public:
  static void describe(Type<ConsoleInput>& type);
  void ShowVirtualKeyboard();

  std::string inputFieldName;  // the keyboard's heading; the object's name when empty

 private:
  void onUpdate() override;
};

// Words its Text for a player who has only a controller.
class ConsolePressStart : public Component {
  void onStart() override;
};

// Marks a dialog that a console would show by itself.
class PS4DialogHelper : public Component {};

}  // namespace mt
