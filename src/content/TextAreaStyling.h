#pragma once
// Puts a built text with its style runs into a text area.
#include "content/TeachingContent.h"
#include "platform/Controls.h"

namespace orsolan {

// Replaces the whole text of `area` (in the area's own font and colour) and applies the
// runs in order.
void ApplyStyledText(TextArea& area, const content::StyledText& styled);

}  // namespace orsolan
