#pragma once
// Fonts by family name and pixel size, as the drawing surface and the controls name them.
#include <QFont>
#include <QString>

namespace orsolan {

// The size used where a text size of 0 asks for the default.
inline constexpr int kDefaultTextSize = 12;

// `family` "System" or empty is the application's default family; `pixelSize` 0, a
// negative size or one that is not a number gives kDefaultTextSize; other sizes are
// rounded to whole pixels, at least 1.
QFont MakeFont(const QString& family, double pixelSize, bool bold = false, bool italic = false);

// The whole-pixel size that MakeFont uses for `pixelSize`.
int FontPixelSize(double pixelSize);

}  // namespace orsolan
