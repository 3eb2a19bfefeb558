#pragma once
// The drawing settings as the main window sets them when it opens, for drawing tests
// that need no window.
#include "app/DrawingSettings.h"

namespace orsolan::testing {

inline DrawingSettings OpeningSettings() { return DrawingSettings::AtOpening(); }

}  // namespace orsolan::testing
