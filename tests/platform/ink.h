#pragma once
// Where a drawing put ink on a picture.
#include <QColor>
#include <QImage>
#include <QRect>

namespace orsolan::test {

// The bounding box of every pixel that differs from `background`; empty when none.
inline QRect InkBox(const QImage& image, QColor background = Qt::white) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) != background) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

}  // namespace orsolan::test
