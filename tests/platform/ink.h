#pragma once
// Where a drawing put ink on a picture.
#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdlib>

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

// The largest difference of any colour channel of any pixel of two pictures of one size,
// of any format.
inline int MaxChannelDifference(const QImage& first, const QImage& second) {
  const QImage a = first.convertToFormat(QImage::Format_RGB32);
  const QImage b = second.convertToFormat(QImage::Format_RGB32);
  int most = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      most = std::max({most, std::abs(qRed(ra[x]) - qRed(rb[x])), std::abs(qGreen(ra[x]) - qGreen(rb[x])),
                       std::abs(qBlue(ra[x]) - qBlue(rb[x]))});
    }
  }
  return most;
}

}  // namespace orsolan::test
