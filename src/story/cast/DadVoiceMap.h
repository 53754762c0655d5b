#pragma once

#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"

namespace mt {

// Which voice folder goes with which expression. A folder is named after the expressions that it serves,
// joined by " AND ", so the table is read off the cooked voices.
class DadVoiceMap {
 public:
  using ExpressionMap = OrderedMap<std::string>;

  DadVoiceMap();

  // A character in another guise keeps his voice.
  static std::string voiceOf(std::string_view characterName);
  // Null for a character without a voice.
  const ExpressionMap* GetExpressionMap(std::string_view characterName) const;

 private:
  OrderedMap<ExpressionMap> MapMapper;  // by voice
};

}  // namespace mt
