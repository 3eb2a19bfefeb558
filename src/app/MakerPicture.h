#pragma once
// The maker picture shown by the maker icons and the About page.
#include "platform/Picture.h"

namespace orsolan {

// The maker picture from the program's resources, opened on the first call that finds
// it and kept for the rest of the run; a null picture while the resource cannot be
// opened (every such call tries again).
const Picture& Quandrelsmall();

}  // namespace orsolan
