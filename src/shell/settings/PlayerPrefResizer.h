#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Type.h"

namespace mt {

// The base of components that make their object follow the player's text size.
class PlayerPrefResizer : public Component {
 public:
  enum class SizeScale { EMPTY = -1, MEDIUM, LARGE, XTRA };
  friend EnumNames namesOf(SizeScale);

  static constexpr std::string_view prefKey = "TextSize";

  using PlayerPrefChanged = Event<PlayerPrefResizer*>;
  // Raised by SetSizeScale, with a null source. The options window announces its changes through
  // PlayerPrefSlider::OnPlayerPrefChanged instead; a subclass of this hears both.
  static inline PlayerPrefChanged OnPrefChanged;

  static SizeScale sizeScaleUniversal();  // never EMPTY
  static void SetSizeScale(SizeScale scale);
  static void CallOnPrefChanged();
  // On the first run, chooses a scale by the height of the screen.
  static void LoadSizeScale();

  template <class T>
  static const T& forScale(const T& medium, const T& large, const T& xtra) {
    const SizeScale scale = sizeScaleUniversal();
    return scale == SizeScale::XTRA ? xtra : scale == SizeScale::LARGE ? large : medium;
  }

 protected:
  virtual void UpdateSize() {}

  void onCreate() override { refresh(); }
  void onEnable() override;
  void onDisable() override { listeners_.clear(); }

 private:
  void PrefChangedListener(const std::string& key);
  void refresh();

  std::vector<Subscription> listeners_;
};

// A resizer with one value for each scale.
template <class Size>
class SizeTable : public PlayerPrefResizer {
 public:
  template <class Self>
  static void describe(Type<Self>& type) {
    type.field("sizeMedium", &Self::sizeMedium)
        .field("sizeLarge", &Self::sizeLarge)
        .field("sizeXtra", &Self::sizeXtra);
  }

  Size currentSize() const { return forScale(sizeMedium, sizeLarge, sizeXtra); }

  Size sizeMedium, sizeLarge, sizeXtra;

 protected:
  explicit SizeTable(Size medium = {}, Size large = {}, Size xtra = {})
      : sizeMedium(medium), sizeLarge(large), sizeXtra(xtra) {}
};

}  // namespace mt
