/*
 * Shows a styled text in a text area. KeyOf flattens the text and each run's kind, span and value
 * into one string key. ApplyStyledText hands that key to the area's ShowStyledText, together with
 * a builder that sets the text and then applies the runs to the draft in their order.
 */
#include "content/TextAreaStyling.h"

namespace orsolan {

namespace {

// Names the text and every style run, so that equal keys show equal styled texts.
QString KeyOf(const content::StyledText& styled) {
  QString key = styled.text;
  key.reserve(key.size() + 24 * static_cast<qsizetype>(styled.runs.size()));
  for (const content::StyleRun& run : styled.runs) {
    // A NUL character opens each run's fields, so they stay apart from the text and from the
    // previous run's value.
    key += QChar(0);
    key += QString::number(static_cast<int>(run.kind));
    key += QLatin1Char(',') + QString::number(run.start) + QLatin1Char(',') + QString::number(run.length) +
           QLatin1Char(',');
    using Kind = content::StyleRun::Kind;
    switch (run.kind) {
      case Kind::Size: key += QString::number(run.pixelSize); break;
      // Packs the colour into one number: RGB(255, 128, 0) gives 255 << 16 | 128 << 8 | 0 =
      // 16744448.
      case Kind::Color: key += QString::number((run.color.r << 16) | (run.color.g << 8) | run.color.b); break;
      case Kind::Font: key += run.family; break;
      case Kind::Bold: key += run.bold ? QLatin1Char('1') : QLatin1Char('0'); break;
    }
  }
  return key;
}

}  // namespace

void ApplyStyledText(TextArea& area, const content::StyledText& styled) {
  using Kind = content::StyleRun::Kind;
  area.ShowStyledText(KeyOf(styled), [&](TextArea::Draft& draft) {
    draft.SetText(styled.text);
    for (const content::StyleRun& run : styled.runs) {
      switch (run.kind) {
        case Kind::Size: draft.SetTextSize(run.start, run.length, run.pixelSize); break;
        case Kind::Color: draft.SetTextColor(run.start, run.length, run.color); break;
        case Kind::Font: draft.SetTextFont(run.start, run.length, run.family); break;
        case Kind::Bold: draft.SetBold(run.start, run.length, run.bold); break;
      }
    }
  });
}

}  // namespace orsolan
