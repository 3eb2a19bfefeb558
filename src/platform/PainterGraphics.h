#pragma once
// The drawing surface over a QPainter, antialiased, for canvases and pictures alike.
//
// Pens hang below and to the right of the points they are given, as on a pixel grid: a
// line of pen width p from (x1, y) to (x2, y) covers the pixels x1 .. x2 + p - 1 of the
// rows y .. y + p - 1, and DrawRect frames the inside of its rectangle. Fills cover
// exactly their rectangle, oval or polygon. A call with a coordinate that is not a
// finite number draws nothing.
#include <QPainter>
#include <memory>

#include "platform/Graphics.h"

class QPaintDevice;

namespace orsolan {

class PainterGraphics : public Graphics {
 public:
  // Draws through `painter`, which stays active for this object's life (a widget's
  // paint event); `width` and `height` are the surface's size.
  PainterGraphics(QPainter& painter, double width, double height);
  // Draws on `device` with a painter of its own, begun at the first drawing call and
  // ended by End() or the destructor; drawing after End() begins a new one.
  explicit PainterGraphics(QPaintDevice& device);
  ~PainterGraphics() override;
  PainterGraphics(const PainterGraphics&) = delete;
  PainterGraphics& operator=(const PainterGraphics&) = delete;

  // Ends the own painter, so the device can be read, copied or saved.
  void End();

  double Width() const override;
  double Height() const override;

  void DrawLine(double x1, double y1, double x2, double y2) override;
  void DrawRect(double x, double y, double w, double h) override;
  void DrawRoundRect(double x, double y, double w, double h, double ovalW, double ovalH) override;
  void FillRect(double x, double y, double w, double h) override;
  void FillOval(double x, double y, double w, double h) override;
  void FillPolygon(const std::vector<double>& xy) override;
  void DrawString(const QString& text, double x, double y) override;
  void DrawPicture(const Picture& picture, double x, double y, double w, double h) override;
  void DrawObject(const Shape& shape, double x, double y) override;

 private:
  QPainter* Active();          // the painter to draw with, or nullptr
  QPainter* Stroking();        // Active() set up for an outline in ForeColor / PenWidth
  QPainter* Filling();         // Active() set up for a fill in ForeColor

  QPainter* painter_ = nullptr;        // borrowed
  QPaintDevice* device_ = nullptr;     // own painter's device
  std::unique_ptr<QPainter> own_;
  double width_ = 0;
  double height_ = 0;
};

}  // namespace orsolan
