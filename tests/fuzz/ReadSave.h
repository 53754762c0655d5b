#pragma once

#include "engine/storage/Nrbf.h"
#include "state/records/GameState.h"
#include "state/records/GlobalSave.h"

namespace mt {

// False for damaged bytes. Whatever can be read must also survive being saved again, or this throws.
template <class Record>
bool readsAs(std::string_view bytes) {
  std::string saved;
  try {
    saved = nrbf::serialize(nrbf::deserialize<Record>(bytes));
  } catch (const nrbf::Error&) {
    return false;
  }
  if (nrbf::serialize(nrbf::deserialize<Record>(saved)) != saved)
    throw std::logic_error("a save has changed");
  return true;
}

}  // namespace mt
