#pragma once

#include "Drawings.h"

namespace mt::cook {

// Plans the faces, blinks, mouths and avatars of content/art/faces.yaml. Call it before planning drawings
// that use a whole character, as in href="Portraits/Vorov.svg#smile".
void planFaces(Plan& plan, Drawings& drawings);

}  // namespace mt::cook
