/*
 * Turns saved colour numbers back into colours and answers questions about a dad's record by
 * searching its part list. A colour lookup runs through findPart and then ArrayToColor, and falls
 * back to white when the part is absent.
 */
#include "state/records/Ririrod.h"

#include <algorithm>
#include <cmath>

namespace mt {

Color PartDTO::ArrayToColor(const Channels& color) {
  // NaN is caught before the clamp because every ordered comparison with it is false; {NaN, 1.5,
  // -1, 1} becomes {0, 1, 0, 1}.
  const auto channel = [&](int i) { return std::isnan(color[i]) ? 0 : clamp01(color[i]); };
  return {channel(0), channel(1), channel(2), channel(3)};
}

Ririrod Ririrod::DefaultDad() {
  constexpr PartDTO::Channels red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  constexpr std::pair<const char*, const char*> styles[] = {
      {"bod", "athletic"},     {"hair", "bun"},           {"head", "diamond"}, {"eyes", "downturned"},
      {"brow", "furrow"},      {"facialhair", "chevron"}, {"mouth", "cupids"}, {"nose", "greek"},
      {"glasses", "circular"}, {"piercing", "stud"}};
  Ririrod dad;
  // isDefault compares against this list, so a change to its order, keys or colours changes which
  // saved dads count as the default.
  for (const auto& [partType, key] : styles) dad.partArray.push_back({key, partType, red, blue, blue});
  return dad;
}

const PartDTO* Ririrod::findPart(std::string_view partType) const {
  const auto found = std::ranges::find(partArray, partType, &PartDTO::partType);
  return found == partArray.end() ? nullptr : &*found;
}

Color Ririrod::mainColorOf(std::string_view partType) const {
  const PartDTO* part = findPart(partType);
  return part ? part->mainColor() : colors::white;
}

Color Ririrod::shownSkinTone() const {
  constexpr Color tan{0.85f, 0.63f, 0.44f};
  return isDefault() ? tan : GetSkinTone();
}

}  // namespace mt
