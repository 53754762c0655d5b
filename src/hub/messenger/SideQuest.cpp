/*
 * Registers a quest's fields with the type system, and turns a dad's name and parts into a
 * repeatable number for shuffling the quests.
 */
#include "hub/messenger/SideQuest.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/text/Utf8.h"
#include "state/records/Ririrod.h"

namespace mt {
namespace {

constexpr std::uint32_t heaviestWeight = 1024;

std::u16string toUtf16(std::string_view text) {
  constexpr char32_t firstPair = 0x10000;
  std::u16string units;
  for (const char32_t character : decodeUtf8(text)) {
    if (character < firstPair) {
      units += char16_t(character);
    } else {
      // A character above 0xffff takes two units: 0x1f600 gives 0xd83d, then 0xde00. The low ten
      // bits need no subtraction, since firstPair has none set.
      units += char16_t(0xd800 + ((character - firstPair) >> 10));
      units += char16_t(0xdc00 + (character & 0x3ff));
    }
  }
  return units;
}

}  // namespace

void SideQuest::describe(Type<SideQuest>& type) {
  type.field("sceneToLoad", &SideQuest::sceneToLoad)
      .field("actionButtonText", &SideQuest::actionButtonText)
      .field("thumbnail", &SideQuest::thumbnail, required)
      .field("inkJSONAsset", &SideQuest::inkJSONAsset, required)
      .field("speaker", &SideQuest::speaker, required)
      .field("questCompleted", &SideQuest::questCompleted)
      .field("questUnlocked", &SideQuest::questUnlocked);
}

int sideQuestSeed(const Ririrod& dad) {
  std::string text = dad.firstName + dad.lastName;
  for (std::size_t i = 0; i < dad.partArray.size(); ++i) text += PartDTO::savedName();

  std::uint32_t seed = 0;
  std::uint32_t weight = 1;
  for (const char16_t unit : toUtf16(text)) {
    // Weights run 1, 2, 4 up to 1024 and then start again at 1, so the order of the letters
    // counts: "AB" adds 65 + 2 * 66 = 197, "BA" 196. An overflowing sum wraps, as unsigned
    // arithmetic does.
    seed += weight * unit;
    weight = weight == heaviestWeight ? 1 : 2 * weight;
  }
  return int(seed);
}

}  // namespace mt
