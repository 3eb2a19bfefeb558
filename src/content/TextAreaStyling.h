#pragma once
// Puts a built text with its style runs into a text area.
#include "content/TeachingContent.h"
#include "platform/Controls.h"

namespace orsolan {

// Replaces the whole text of `area` with the styled text: the text in the area's own
// plain font and colour, then the runs in order. Each distinct styled text is built once
// per area and kept for the next time it is shown.
void ApplyStyledText(TextArea& area, const content::StyledText& styled);

}  // namespace orsolan
