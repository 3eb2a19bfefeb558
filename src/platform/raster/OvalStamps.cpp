#include "platform/raster/OvalStamps.h"

#include <QCache>
#include <QHashFunctions>
#include <QImage>
#include <bit>
#include <cmath>
#include <optional>

#include "platform/raster/Blend.h"
#include "platform/raster/Layer.h"
#include "platform/raster/Stores.h"
#include "platform/raster/Switches.h"
#include "platform/raster/Target.h"

namespace orsolan::raster {

// Keys hold positive finite sizes and scales, so equal keys have equal bits.
std::size_t qHash(const OvalKey& k, std::size_t seed) {
  const auto bits = [](double v) { return std::bit_cast<quint64>(v); };
  return qHashMulti(seed, bits(k.w), bits(k.h), bits(k.scale), k.fx, k.fy);
}

namespace {

// Ovals up to this many device pixels across are stamped from kept masks.
constexpr double kLargestStamp = 512;
// The oval's offset from the pixel grid is kept to this fraction of a device pixel.
constexpr int kGridSteps = 16;
// A mask of more device pixels than this costs more to make than the painter's own fill
// of its oval, and is made only for an oval that comes again.
constexpr double kLargestUnseenMask = 256.0 * 256;

// The ovals drawn lately.
struct OvalsSeen : SeenLately {
  OvalsSeen() : SeenLately(kOvalsSeenBytes) {}
};

using MaskPointer = std::shared_ptr<const OvalMask>;

// The kept mask of `k`, made when not kept yet; nullptr for a large oval not seen lately.
MaskPointer KeptOval(const OvalKey& k) {
  auto& cache = ApplicationStore<QCache<OvalKey, MaskPointer>, kOvalMaskBytes>();
  if (const MaskPointer* kept = cache.object(k)) return *kept;
  if (k.w * k.h > kLargestUnseenMask && !ApplicationStore<OvalsSeen>().Again(qHash(k))) return nullptr;
  MaskPointer mask = RenderOval(k);
  if (!mask) return nullptr;
  const auto bytes = static_cast<qsizetype>(mask->coverage.size()) + 16 * mask->height;
  cache.insert(k, new MaskPointer(mask), bytes);
  return mask;
}

// The oval of `k` in an opaque colour, as a premultiplied image to blend.
struct PaintedOvalKey {
  OvalKey oval;
  QRgb color = 0;
  friend bool operator==(const PaintedOvalKey&, const PaintedOvalKey&) = default;
};

std::size_t qHash(const PaintedOvalKey& k, std::size_t seed = 0) {
  return qHashMulti(seed, raster::qHash(k.oval), k.color);
}

QImage Painted(const OvalMask& m, QRgb color) {
  QImage image(m.width, m.height, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;
  const std::array<QRgb, 256> painted = PaintedByCoverage(color);
  for (int y = 0; y < m.height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    const std::uint8_t* in = m.coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m.width);
    for (int x = 0; x < m.width; ++x) row[x] = painted[in[x]];
  }
  return image;
}

const QImage* PaintedOval(const OvalKey& k, const OvalMask& m, QRgb color) {
  auto& cache = ApplicationStore<QCache<PaintedOvalKey, QImage>, kPaintedOvalBytes>();
  const PaintedOvalKey key{k, color};
  if (const QImage* kept = cache.object(key)) return kept;
  auto image = std::make_unique<QImage>(Painted(m, color));
  if (image->isNull()) return nullptr;
  const qsizetype bytes = image->sizeInBytes();
  const QImage* kept = image.get();
  return cache.insert(key, image.release(), bytes) ? kept : nullptr;
}

}  // namespace

MaskPointer RenderOval(const OvalKey& k) {
  const double ox = static_cast<double>(k.fx) / kGridSteps;
  const double oy = static_cast<double>(k.fy) / kGridSteps;
  QImage image(TruncInt(std::ceil(ox + k.w)) + 1, TruncInt(std::ceil(oy + k.h)) + 1,
               QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return nullptr;
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(ox, oy, k.w, k.h));
  }
  auto mask = std::make_shared<OvalMask>();
  mask->width = image.width();
  mask->height = image.height();
  const auto w = static_cast<std::size_t>(mask->width);
  mask->coverage.resize(w * static_cast<std::size_t>(mask->height));
  for (int y = 0; y < mask->height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    std::uint8_t* out = mask->coverage.data() + w * static_cast<std::size_t>(y);
    int from = mask->width, to = 0, solidFrom = mask->width, solidTo = 0;
    for (int x = 0; x < mask->width; ++x) {
      const int a = qAlpha(row[x]);
      out[x] = static_cast<std::uint8_t>(a);
      if (a > 0) {
        from = std::min(from, x);
        to = x + 1;
      }
      if (a == 255) {
        solidFrom = std::min(solidFrom, x);
        solidTo = x + 1;
      }
    }
    if (to <= from) from = to = 0;
    if (solidTo <= solidFrom) solidFrom = solidTo = 0;
    mask->rows.push_back({from, to, solidFrom, solidTo});
    if (to > from) {
      if (mask->lastInked == 0) mask->firstInked = static_cast<std::size_t>(y);
      mask->lastInked = static_cast<std::size_t>(y) + 1;
    }
    if (solidTo > solidFrom) {
      if (mask->lastSolid == 0) mask->firstSolid = static_cast<std::size_t>(y);
      mask->lastSolid = static_cast<std::size_t>(y) + 1;
    }
  }
  return mask;
}

bool OvalStamps::Add(QPainter& p, double x, double y, double w, double h, QRgb color) {
  // Ovals waiting were stamped on the application's thread, as this one is then too.
  const double scale = PlainScale(p);
  if (!On(Way::OvalStamps) || !(w > 0 && h > 0) || (pending_.empty() && !OnApplicationThread()) || !(scale > 0)) {
    return false;
  }
  const QTransform& toDevice = p.deviceTransform();
  OvalKey key{w * scale, h * scale, scale, 0, 0};
  if (!(key.w <= kLargestStamp && key.h <= kLargestStamp)) return false;
  const double dx = x * scale + toDevice.dx();
  const double dy = y * scale + toDevice.dy();
  if (!(std::fabs(dx) < 1e6 && std::fabs(dy) < 1e6)) return false;
  // An oval wholly outside what the painter may write draws nothing. What it may write is
  // asked once a run of ovals, which are blended together under one clip.
  if (pending_.empty()) writable_ = WritableBox(p);
  if (writable_ && !QRectF(*writable_).intersects(QRectF(dx, dy, key.w, key.h))) return true;
  // The oval's place to the nearest step of the grid's fraction, split into whole device
  // pixels and the steps beyond them (0 .. kGridSteps - 1).
  const Integer stepsX = Trunc(std::floor(dx * kGridSteps + 0.5));
  const Integer stepsY = Trunc(std::floor(dy * kGridSteps + 0.5));
  key.fx = static_cast<int>(stepsX & (kGridSteps - 1));
  key.fy = static_cast<int>(stepsY & (kGridSteps - 1));
  const auto ix = static_cast<int>((stepsX - key.fx) / kGridSteps);
  const auto iy = static_cast<int>((stepsY - key.fy) / kGridSteps);
  static_assert(std::tuple_size_v<decltype(recentMasks_)> == kGridSteps * kGridSteps);
  if (!(key.w == recentKey_.w && key.h == recentKey_.h && key.scale == recentKey_.scale)) {
    recentMasks_.fill(nullptr);
    recentKey_ = key;
  }
  MaskPointer& recent = recentMasks_[static_cast<std::size_t>(key.fy * kGridSteps + key.fx)];
  if (!recent) recent = KeptOval(key);
  MaskPointer mask = recent;
  if (!mask) return false;

  const QPointF shift(toDevice.dx(), toDevice.dy());
  if (!pending_.empty() && (color_ != color || scale_ != scale || shift_ != shift)) Flush(p);
  const QRect rect(ix, iy, mask->width, mask->height);
  if (pending_.empty()) {
    color_ = color;
    scale_ = scale;
    shift_ = shift;
    box_ = rect;
  } else {
    box_ |= rect;
  }
  pending_.push_back({std::move(mask), key, rect.left(), rect.top(), QRectF(x, y, w, h)});
  return true;
}

namespace {

// Lays the ovals into the application's layer over `box`: each row's fully covered runs,
// its inked pixels and, outside the runs, the coverages combined. The coverage means
// nothing inside the runs, and outside the inked pixels it is left as it was.
template <class Pending>
CoverageLayer& LayOvals(const std::vector<Pending>& ovals, const QRect& box) {
  using Run = CoverageLayer::Run;
  constexpr int kRuns = CoverageLayer::kRuns;
  CoverageLayer& layer = ApplicationStore<CoverageLayer>();
  const auto W = static_cast<std::size_t>(box.width());
  const auto H = static_cast<std::size_t>(box.height());
  layer.Prepare(W, H);
  std::uint8_t* const coverage = layer.coverage.data();
  Run* const allRuns = layer.runs.data();
  std::uint8_t* const counts = layer.runCount.data();
  int* const inkFrom = layer.inkFrom.data();
  int* const inkTo = layer.inkTo.data();
  const auto clear = [&](std::size_t y, int from, int to) {
    WidenCleared(coverage + y * W, inkFrom[y], inkTo[y], from, to, std::uint8_t{0});
  };

  // The covered runs.
  for (const Pending& st : ovals) {
    const OvalMask& m = *st.mask;
    const OvalMask::Row* const rows = m.rows.data();
    const int left = st.x - box.left();
    const auto top = static_cast<std::size_t>(st.y - box.top());
    for (std::size_t r = m.firstSolid; r < m.lastSolid; ++r) {
      const std::size_t y = top + r;
      const int from = left + rows[r].solidFrom;
      const int to = left + rows[r].solidTo;
      Run& first = allRuns[y * kRuns];
      if (counts[y] == 1 && from <= first.to && first.from <= to) {
        // Mostly the new run joins the row's only one.
        first.from = std::min(first.from, from);
        first.to = std::max(first.to, to);
      } else if (to > from) {
        layer.AddRun(y, from, to);
      }
    }
  }

  // Every inked pixel outside the runs: the coverages combined, whatever their order.
  // Meanwhile [inkFrom, inkTo) holds the pixels of the row cleared so far.
  for (const Pending& st : ovals) {
    const OvalMask& m = *st.mask;
    const OvalMask::Row* const rows = m.rows.data();
    const std::uint8_t* const maskCoverage = m.coverage.data();
    const auto maskWidth = static_cast<std::size_t>(m.width);
    const int left = st.x - box.left();
    const auto top = static_cast<std::size_t>(st.y - box.top());
    for (std::size_t r = m.firstInked; r < m.lastInked; ++r) {
      const std::size_t y = top + r;
      int from = left + rows[r].from;
      const int end = left + rows[r].to;
      const Run* const runs = allRuns + y * kRuns;
      const int n = counts[y];
      if (n == 1 && runs[0].from <= from && end <= runs[0].to) continue;  // mostly so
      clear(y, from, end);
      std::uint8_t* const out = coverage + y * W;
      const std::uint8_t* const in = maskCoverage + r * maskWidth;
      const auto combine = [out, in, left](int x0, int x1) {
        for (int x = x0; x < x1; ++x) out[x] = CoverageOver(out[x], in[x - left]);
      };
      // The stretches before, between and after the runs, each empty when the oval's row
      // does not reach it.
      for (int k = 0; k < n; ++k) {
        combine(from, std::min(end, runs[k].from));
        from = std::max(from, runs[k].to);
      }
      combine(from, end);
    }
  }

  // The inked pixels reach over the runs too; those not yet cleared are cleared.
  for (std::size_t y = 0; y < H; ++y) {
    const int n = counts[y];
    if (n > 0) clear(y, allRuns[y * kRuns].from, allRuns[y * kRuns + static_cast<std::size_t>(n) - 1].to);
  }
  return layer;
}

}  // namespace

// Stacking ovals of one opaque colour leaves at each pixel the colour over the background
// with the combined coverage 1 - (1 - a1)(1 - a2)..., whatever their order: a pixel that
// any of them covers fully is simply the colour, and only the others need their
// coverages combined.
void OvalStamps::Flush(QPainter& p) {
  if (pending_.empty() || box_.isEmpty()) {
    pending_.clear();
    return;
  }
  double inked = 0;
  for (const Pending& s : pending_) inked += static_cast<double>(s.mask->width) * s.mask->height;
  const double area = static_cast<double>(box_.width()) * box_.height();
  if (area > kLargestLayer) {
    // Spread too far for one layer: filled by the painter, as the plain way does.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(color_));
    for (const Pending& s : pending_) p.drawEllipse(s.oval);
    p.restore();
    pending_.clear();
    return;
  }
  if (!On(Way::OvalLayer) || area > inked) {
    // Ovals that do not overlap much (molecules): each blended on its own, from a kept
    // painted image. A layer pays where they pile up (a cloud of puffs): it costs in
    // proportion to its box, and its ovals' masks together ink several times that.
    // Drawing coordinates become device pixels (less the device's own shift), so images
    // land on whole pixels without resampling.
    p.setWorldTransform(QTransform::fromScale(1 / scale_, 1 / scale_));
    for (const Pending& s : pending_) {
      if (const QImage* image = PaintedOval(s.key, *s.mask, color_)) {
        p.drawImage(QPointF(s.x - shift_.x(), s.y - shift_.y()), *image);
      }
    }
    p.setWorldTransform(QTransform());
    pending_.clear();
    return;
  }
  CoverageLayer& layer = LayOvals(pending_, box_);
  BlendLayer(p, layer, LayerPlace{box_, color_, scale_, shift_});
  LetGoIfLarge(layer);
  pending_.clear();
}

}  // namespace orsolan::raster
