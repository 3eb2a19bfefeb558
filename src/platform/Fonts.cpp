/*
 * Turns the family names and pixel sizes used by drawing surfaces and controls into Qt fonts; the
 * size rule sits apart in FontPixelSize so callers can learn the exact size MakeFont applies.
 */
#include "platform/Fonts.h"

#include <QGuiApplication>
#include <cmath>

#include "model/Numeric.h"

namespace orsolan {

int FontPixelSize(double pixelSize) {
  if (!(pixelSize > 0)) return kDefaultTextSize;  // also NaN
  // Sizes beyond any screen are capped before the conversion.
  const double capped = pixelSize > 4096 ? 4096 : pixelSize;
  // Adding 0.5 and then truncating rounds halves up: 12.5 gives 13, and 0.3 gives 0, which is then
  // raised to 1.
  const auto px = static_cast<int>(Trunc(capped + 0.5));
  return px < 1 ? 1 : px;
}

QFont MakeFont(const QString& family, double pixelSize, bool bold, bool italic) {
  QFont font = QGuiApplication::font();
  // "System" is matched regardless of case, so "system" also keeps the application's family.
  if (!family.isEmpty() && family.compare(QStringLiteral("System"), Qt::CaseInsensitive) != 0) {
    font.setFamilies({family});
  }
  font.setPixelSize(FontPixelSize(pixelSize));
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

}  // namespace orsolan
