#pragma once

// A smaller file-size limit for this process while in scope, so that a write runs out of room
// part way (a full disc, without filling one): the file-bytes layer's FileSizeLimit.

#include "picturefiles/filebytes.h"

namespace picturecraft::testing {

using FileSizeLimit = picturecraft::FileSizeLimit;

}  // namespace picturecraft::testing
