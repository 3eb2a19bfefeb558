#pragma once
// Pictures for the drawing tests: a white one to draw on, where a drawing put ink, and how
// far two pictures differ.
#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orsolan::test {

// A white image of w x h drawing pixels at `scale`.
inline QImage WhiteImage(int w, int h, double scale, QImage::Format format = QImage::Format_RGB32) {
  QImage image(static_cast<int>(std::ceil(w * scale)), static_cast<int>(std::ceil(h * scale)), format);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  return image;
}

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
