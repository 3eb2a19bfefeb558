/*
 * Holds one QImage and creates a PainterGraphics bound to that member on first use, so drawing
 * lands on whatever image the picture holds now. Each read of the image first calls FinishDrawing,
 * so the surface's waiting work reaches the pixels; Image(), Save(), copies and moves all read it
 * this way. Copies share the QImage's data, and moves finish drawing on both sides and leave the
 * source null.
 */
#include "platform/Picture.h"

#include <utility>

#include "platform/PainterGraphics.h"
#include "platform/QtColor.h"

namespace orsolan {

namespace {

// Maps a bit depth onto a QImage format; a depth other than 32, 24 or 16 is invalid, and the
// constructor turns that into a null picture.
QImage::Format FormatOfDepth(int depth) {
  switch (depth) {
    case 32: return QImage::Format_RGB32;
    case 24: return QImage::Format_RGB888;
    case 16: return QImage::Format_RGB16;
    default: return QImage::Format_Invalid;
  }
}

// Keeps image sizes within what QImage can address comfortably.
constexpr int kLargestSide = 32768;

}  // namespace

Picture::Picture() = default;

Picture::Picture(int width, int height, int depth, Color fill) {
  const QImage::Format format = FormatOfDepth(depth);
  if (format == QImage::Format_Invalid || width <= 0 || height <= 0 || width > kLargestSide ||
      height > kLargestSide) {
    return;
  }
  QImage image(width, height, format);
  // A failed allocation gives a null QImage, and image_ then stays null.
  if (image.isNull()) return;
  // A new image holds whatever the memory held: fill it before anyone can read it.
  image.fill(ToQColor(fill));
  image_ = std::move(image);
}

Picture::Picture(const QImage& image) : image_(image) {}

Picture Picture::FromResource(const QString& name) {
  if (name.isEmpty()) return {};
  QImage image(QStringLiteral(":/%1.png").arg(name));
  return Picture(image);
}

Picture::Picture(const Picture& other) : image_(other.Image()) {}

Picture& Picture::operator=(const Picture& other) {
  if (this != &other) {
    FinishDrawing();
    image_ = other.Image();
  }
  return *this;
}

Picture::Picture(Picture&& other) noexcept {
  other.FinishDrawing();
  image_ = std::move(other.image_);
  other.image_ = QImage();
}

Picture& Picture::operator=(Picture&& other) noexcept {
  if (this != &other) {
    FinishDrawing();
    other.FinishDrawing();
    image_ = std::move(other.image_);
    other.image_ = QImage();
  }
  return *this;
}

Picture::~Picture() { FinishDrawing(); }

Graphics& Picture::Graphics() {
  if (!graphics_) graphics_ = std::make_unique<PainterGraphics>(image_);
  return *graphics_;
}

void Picture::FinishDrawing() const {
  if (graphics_) graphics_->End();
}

QImage Picture::Image() const {
  FinishDrawing();
  return image_;
}

bool Picture::Save(const QString& path, const char* format) const {
  if (IsNull()) return false;
  return Image().save(path, format);
}

}  // namespace orsolan
