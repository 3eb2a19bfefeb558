#pragma once
// How a window's controls look while another window is the active one.
#include <QPalette>

namespace orsolan {

// `palette` with the accent colour (Highlight: slider fills, selections, focus outlines)
// made a grey in its Inactive group, as desktops draw a window in the background. The grey
// is as light as the accent, so HighlightedText reads on it as well. Only a role whose
// Inactive colour is the Active one changes: a platform's own inactive colours stay.
QPalette WithInactiveLook(QPalette palette);

}  // namespace orsolan
