/*
 * Tells the fast ways whether and how they may draw for a painter. It reports whether the painter
 * uses the raster engine and the one scale it applies when its mapping is a plain scale and shift.
 * It also gives the image drawn into, the box it may write, and whether the caller is on the
 * application's thread. PlainScale returns 0 for any painter the fast ways must leave to the plain
 * way; ScaleForFastWay adds the way's switch, the thread and antialiasing to those checks.
 */
#include "platform/raster/Target.h"

#include <QCoreApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QThread>

#include "platform/raster/Switches.h"

namespace orsolan::raster {

bool IsRaster(const QPainter& p) {
  const QPaintEngine* const engine = p.paintEngine();
  // A painter with no engine counts as not raster.
  return engine && engine->type() == QPaintEngine::Raster;
}

namespace {

// The device as an image whose pixels the fast ways can blend into as the painter does.
QImage* BlendableImage(QPaintDevice* device) {
  if (!device || device->devType() != QInternal::Image) return nullptr;
  auto* const image = static_cast<QImage*>(device);
  const QImage::Format format = image->format();
  // Only 32-bit pixels that are either premultiplied or carry no alpha.
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied ? image : nullptr;
}

}  // namespace

double PlainScale(const QPainter& p) {
  if (!IsRaster(p) || p.compositionMode() != QPainter::CompositionMode_SourceOver || p.opacity() != 1 ||
      !p.worldTransform().isIdentity()) {
    return 0;
  }
  const QTransform& toDevice = p.deviceTransform();
  // Equal m11 and m22 make x and y scale alike; the negated comparison also turns away NaN and a
  // negative scale.
  if (toDevice.type() > QTransform::TxScale || toDevice.m11() != toDevice.m22() || !(toDevice.m11() > 0)) return 0;
  return toDevice.m11();
}

double ScaleForFastWay(const QPainter& p, Way way) {
  if (!On(way) || !OnApplicationThread() || !p.testRenderHint(QPainter::Antialiasing)) return 0;
  return PlainScale(p);
}

QImage* ImageDrawnInto(QPainter& p, QRegion& clip) {
  if (!On(Way::DirectWrites) || !IsRaster(p) || p.hasClipping()) return nullptr;
  QPaintEngine* const engine = p.paintEngine();
  QImage* const image = BlendableImage(engine->paintDevice());
  if (!image) return nullptr;
  const QRegion systemClip = engine->systemClip();
  // An empty system clip leaves the whole image writable.
  clip = systemClip.isEmpty() ? QRegion(image->rect()) : systemClip.intersected(image->rect());
  return image;
}

std::optional<QRect> WritableBox(QPainter& p) {
  if (!IsRaster(p)) return std::nullopt;
  QPaintEngine* const engine = p.paintEngine();
  QPaintDevice* const device = engine->paintDevice();
  if (!device || device->devType() != QInternal::Image) return std::nullopt;
  QRect box = static_cast<QImage*>(device)->rect();
  const QRegion systemClip = engine->systemClip();
  if (!systemClip.isEmpty()) box &= systemClip.boundingRect();
  // The clip's bounding box is mapped to device pixels and widened to whole pixels, so the box
  // holds every writable pixel but may hold more when the clip is not a rectangle.
  if (p.hasClipping()) box &= p.deviceTransform().mapRect(p.clipBoundingRect()).toAlignedRect();
  return box;
}

QImage* WholeImageDrawnInto(QPainter& p) {
  // Asked for every text, so without building regions: an image painted on directly has
  // no system clip.
  if (!On(Way::DirectWrites) || !IsRaster(p) || p.hasClipping()) return nullptr;
  QPaintEngine* const engine = p.paintEngine();
  // Only when the engine writes into the painter's own device and no system clip narrows it.
  if (engine->paintDevice() != p.device() || !engine->systemClip().isEmpty()) return nullptr;
  return BlendableImage(p.device());
}

bool OnApplicationThread() {
  const QCoreApplication* app = QCoreApplication::instance();
  // Without an application instance, no thread counts as the application's.
  return app && app->thread() == QThread::currentThread();
}

void SetUp(QPainter& painter) {
  // Antialiasing is what ScaleForFastWay asks for before it allows a fast way.
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

}  // namespace orsolan::raster
