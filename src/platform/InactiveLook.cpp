/*
 * Greys a palette's inactive Highlight colour, leaving any inactive colour the platform supplies
 * as it is.
 */
#include "platform/InactiveLook.h"

#include <QColor>

namespace orsolan {

QPalette WithInactiveLook(QPalette palette) {
  const QPalette::ColorRole role = QPalette::Highlight;
  if (palette.brush(QPalette::Inactive, role) == palette.brush(QPalette::Active, role)) {
    // qGray keeps the accent's lightness.
    const int grey = qGray(palette.color(QPalette::Active, role).rgb());
    palette.setColor(QPalette::Inactive, role, QColor(grey, grey, grey));
  }
  return palette;
}

}  // namespace orsolan
