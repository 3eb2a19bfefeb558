#include "platform/raster/KeptLines.h"

#include <QCache>
#include <QHashFunctions>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "platform/raster/Stores.h"
#include "platform/raster/Switches.h"
#include "platform/raster/Target.h"

namespace orsolan::raster {
namespace {

// A run of at least this many level and upright lines in one pen is kept as a picture.
constexpr std::size_t kFewestKeptLines = 32;
// The pictures are kept in bands of this many device rows, each as wide as its ink.
constexpr int kBandRows = 16;
// Runs spread over more device pixels than this (far off the canvas, say) are left to
// the painter.
constexpr double kLargestKeptLines = 4096.0 * 1024;
// The runs of lines drawn lately.
struct LineRunsSeen : SeenLately {
  LineRunsSeen() : SeenLately(kLineRunsSeenBytes) {}
};

// A run of lines drawn once onto a clear picture, in bands of device pixels.
struct KeptRun {
  QRgb color = 0;
  double width = 0;
  QTransform toDevice;
  std::vector<QLineF> lines;
  std::vector<std::pair<QPoint, QImage>> bands;  // each at its top left device pixel

  bool Draws(QRgb c, double w, const QTransform& t, const std::vector<QLineF>& l) const {
    return color == c && width == w && toDevice == t && lines == l;
  }
};

std::size_t HashOfLines(QRgb color, double width, const QTransform& t, const std::vector<QLineF>& lines) {
  const std::size_t seed = qHashMulti(0, color, width, t.m11(), t.m22(), t.dx(), t.dy());
  return qHashBits(lines.data(), lines.size() * sizeof(QLineF), seed);
}

std::unique_ptr<KeptRun> PictureOfLines(QRgb color, double width, const QTransform& toDevice,
                                        const std::vector<QLineF>& lines) {
  QRectF box;
  for (const QLineF& l : lines) box |= QRectF(l.p1(), l.p2()).normalized();
  const double reach = width + 2;
  const QRectF device = toDevice.mapRect(box.adjusted(-reach, -reach, reach, reach));
  if (!(Within(device, 1e5) && device.width() * device.height() <= kLargestKeptLines)) return nullptr;
  const int left = FloorInt(device.left());
  const int top = FloorInt(device.top());
  QImage image(CeilInt(device.right()) - left, CeilInt(device.bottom()) - top, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return nullptr;
  image.fill(Qt::transparent);
  {
    // The same device pixels, moved by whole pixels: the lines keep their place within
    // each pixel, so their antialiasing is the same.
    QPainter q(&image);
    SetUp(q);
    q.setTransform(toDevice * QTransform::fromTranslate(-left, -top));
    q.setPen(StrokePen(color, width));
    q.setBrush(Qt::NoBrush);
    StrokeLines(q, lines, width);
  }
  auto kept = std::make_unique<KeptRun>(KeptRun{color, width, toDevice, lines, {}});
  for (int y0 = 0; y0 < image.height(); y0 += kBandRows) {
    const int y1 = std::min(image.height(), y0 + kBandRows);
    int x0 = image.width(), x1 = 0;
    for (int y = y0; y < y1; ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        if (qAlpha(row[x]) == 0) continue;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x + 1);
      }
    }
    if (x1 > x0) kept->bands.emplace_back(QPoint(left + x0, top + y0), image.copy(x0, y0, x1 - x0, y1 - y0));
  }
  return kept;
}

// The kept picture of the lines, made now if the run was seen lately; nullptr when it is
// new or can't be made.
const KeptRun* KeptRunFor(QRgb color, double width, const QTransform& toDevice, const std::vector<QLineF>& lines) {
  auto& cache = ApplicationStore<QCache<std::size_t, KeptRun>, kLinePictureBytes>();
  const std::size_t key = HashOfLines(color, width, toDevice, lines);
  if (const KeptRun* kept = cache.object(key); kept && kept->Draws(color, width, toDevice, lines)) return kept;
  if (!ApplicationStore<LineRunsSeen>().Again(key)) return nullptr;
  std::unique_ptr<KeptRun> made = PictureOfLines(color, width, toDevice, lines);
  if (!made) return nullptr;
  qsizetype bytes = static_cast<qsizetype>(lines.size() * sizeof(QLineF));
  for (const auto& band : made->bands) bytes += band.second.sizeInBytes();
  const KeptRun* kept = made.get();
  return cache.insert(key, made.release(), bytes) ? kept : nullptr;
}

}  // namespace

QPen StrokePen(QRgb color, double width) {
  return QPen(QColor::fromRgb(color), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

void StrokeLines(QPainter& p, const std::vector<QLineF>& lines, double width) {
  if (p.deviceTransform().type() <= QTransform::TxTranslate) {
    p.drawLines(lines.data(), static_cast<int>(lines.size()));
    return;
  }
  const double reach = width + 1;
  std::size_t first = 0;
  QRectF box;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const QRectF near = QRectF(lines[i].p1(), lines[i].p2()).normalized().adjusted(-reach, -reach, reach, reach);
    if (i > first && near.intersects(box)) {
      p.drawLines(lines.data() + first, static_cast<int>(i - first));
      first = i;
    }
    box = i == first ? near : box.united(near);
  }
  p.drawLines(lines.data() + first, static_cast<int>(lines.size() - first));
}

bool DrawKeptLines(QPainter& p, const std::vector<QLineF>& lines, QRgb color, double width) {
  const double scale = lines.size() < kFewestKeptLines ? 0 : ScaleForFastWay(p, Way::KeptLines);
  if (!(scale > 0)) return false;
  // Lines of no length are left to the painter: Qt places their squares by its own
  // rounding, which a picture drawn elsewhere need not repeat.
  for (const QLineF& l : lines) {
    if ((l.x1() == l.x2()) == (l.y1() == l.y2())) return false;
  }
  const QTransform toDevice = p.deviceTransform();
  const KeptRun* kept = KeptRunFor(color, width, toDevice, lines);
  if (!kept) return false;
  p.setWorldTransform(QTransform::fromScale(1 / scale, 1 / scale));
  for (const auto& [at, band] : kept->bands) p.drawImage(QPointF(at.x() - toDevice.dx(), at.y() - toDevice.dy()), band);
  p.setWorldTransform(QTransform());
  return true;
}

}  // namespace orsolan::raster
