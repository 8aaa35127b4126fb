#pragma once

// Cubefold's way of handing out its result: the paper it offers and starts on, where the
// picture goes on the page, the save dialog and the voice of its file messages.

#include "sheetout/sheetprofile.h"

namespace picturecraft::cubefold {

sheetout::SheetProfile sheetProfile();

}  // namespace picturecraft::cubefold
