#pragma once

#include "state/records/Ririrod.h"

namespace mt {

// The dad whom the Lodge is waiting for.
inline Ririrod chosenDad() {
  return {"ELROY",
          "Gorrick",
          "elm creek top",
          {{"slim parka", "bod"},
           {"fluffed", "hair"},
           {"zelk", "eyes"},
           {"bulby", "nose"},
           {"smirky", "mouth"},
           {"furrow", "brows"},
           {"bifoc", "glasses"},
           {"no", "facial hair"}}};
}

}  // namespace mt
