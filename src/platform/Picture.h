#pragma once
// Pictures: off-screen images to draw on, and images from the program's resources.
#include <QImage>
#include <QString>
#include <memory>

#include "platform/Color.h"
#include "platform/Graphics.h"

namespace orsolan {

class PainterGraphics;

class Picture {
 public:
  // A null picture: no image, 0 x 0; drawing it draws nothing.
  Picture();
  // A new picture of width x height pixels and the given depth in bits (32, 24 or 16),
  // filled with `fill` before anything can draw on it. A size that is not positive,
  // another depth or a failed allocation gives a null picture.
  Picture(int width, int height, int depth = 32, Color fill = RGB(255, 255, 255));
  // A picture showing `image` (shared, not copied).
  explicit Picture(const QImage& image);
  // The picture named `name` among the program's resources (":/<name>.png"), or a
  // null picture when there is none.
  static Picture FromResource(const QString& name);

  // Copies share the image until one of them is drawn on; copying a picture finishes
  // any drawing on it first.
  Picture(const Picture& other);
  Picture& operator=(const Picture& other);
  Picture(Picture&& other) noexcept;
  Picture& operator=(Picture&& other) noexcept;
  ~Picture();

  bool IsNull() const { return image_.isNull(); }
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  int Depth() const { return image_.depth(); }

  // The drawing surface on this picture. It lives as long as the picture object, keeps
  // its settings between uses and always draws on the image the picture holds now;
  // Image(), a copy or Save() finishes the drawing so far.
  orsolan::Graphics& Graphics();

  // The image with all drawing so far.
  QImage Image() const;
  // Writes the image to `path` in `format` (nullptr: chosen from the file's suffix).
  bool Save(const QString& path, const char* format = nullptr) const;

 private:
  void FinishDrawing() const;

  mutable QImage image_;
  mutable std::unique_ptr<PainterGraphics> graphics_;
};

}  // namespace orsolan
