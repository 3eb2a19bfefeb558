#pragma once
// Conversions between the program's opaque colour and Qt's.
#include <QColor>

#include "platform/Color.h"

namespace orsolan {

inline QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }

inline Color FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

}  // namespace orsolan
