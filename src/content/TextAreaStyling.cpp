#include "content/TextAreaStyling.h"

namespace orsolan {

void ApplyStyledText(TextArea& area, const content::StyledText& styled) {
  using Kind = content::StyleRun::Kind;
  area.SetText(styled.text);
  for (const content::StyleRun& run : styled.runs) {
    switch (run.kind) {
      case Kind::Size: area.SetTextSize(run.start, run.length, run.pixelSize); break;
      case Kind::Color: area.SetTextColor(run.start, run.length, run.color); break;
      case Kind::Font: area.SetTextFont(run.start, run.length, run.family); break;
      case Kind::Bold: area.SetBold(run.start, run.length, run.bold); break;
    }
  }
}

}  // namespace orsolan
