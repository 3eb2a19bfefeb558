#pragma once
// The drawing surface over a QPainter, antialiased, for canvases and pictures alike.
//
// Pens hang below and to the right of the points they are given, as on a pixel grid: a
// line of pen width p from (x1, y) to (x2, y) covers the pixels x1 .. x2 + p - 1 of the
// rows y .. y + p - 1, and DrawRect frames the inside of its rectangle. Fills cover
// exactly their rectangle, oval or polygon. A call with a coordinate that is not a
// finite number draws nothing.
//
// The surface keeps the painter's work small: the pen, brush and font are handed to the
// painter only when they change, and lines that follow one another in one pen are drawn
// together. On a raster device it draws some things itself, in device pixels (see
// raster/): long runs of short wide lines (curves), small ovals, large polygons, and
// grids and texts that come back paint after paint. Waiting lines and ovals are drawn by
// the next call of another kind, End() or the destructor. The pixels are those of the
// plain way (SetPlain), or differ from them by antialiasing noise on edges only. Every
// other device (PDF, printer, SVG) gets each call as the plain way hands it over.
#include <QPainter>
#include <QTransform>
#include <memory>
#include <vector>

#include "platform/Graphics.h"
#include "platform/raster/OvalStamps.h"

class QPaintDevice;
class QPolygonF;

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

  // Draws what waits and ends the own painter, so the device can be read, copied or
  // saved; over a borrowed painter, what waits is drawn and the painter left active.
  void End();

  // Plain: every call goes straight to the painter, with the pen, brush and font made
  // anew and nothing batched, stamped or kept; the straightforward way, to compare the
  // pixels of the fast way with. Off unless set.
  void SetPlain(bool on);
  bool Plain() const { return plain_; }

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
  // The painter settings last handed over; "unknown" after a new painter begins.
  enum class PenKind { Unknown, None, Stroke, Text };
  struct FontKey {
    QString family;
    double size = 0;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const FontKey&, const FontKey&) = default;
  };

  QPainter* Active();          // the painter to draw with, or nullptr
  QPainter* Ready();           // Active() with pending lines drawn, in the drawing's coordinates
  QPainter* Stroking();        // Ready() set up for an outline in ForeColor / PenWidth
  QPainter* Filling();         // Ready() set up for a fill in ForeColor
  void UseStrokePen(QPainter& p, QRgb color, double width);
  void UseTextPen(QPainter& p);
  void UseFont(QPainter& p);
  void Forget();               // the painter's settings are unknown from here
  void FlushLines();
  bool Plainly() const { return plain_ || !raster_; }  // every call straight to the painter

  QPainter* painter_ = nullptr;        // borrowed
  QPaintDevice* device_ = nullptr;     // own painter's device
  std::unique_ptr<QPainter> own_;
  double width_ = 0;
  double height_ = 0;

  bool plain_ = false;
  bool raster_ = false;                // the painter rasterises
  bool counted_ = false;               // this paint is counted as one of the fast way
  PenKind pen_ = PenKind::Unknown;
  QRgb penColor_ = 0;
  double penWidth_ = 0;
  bool brushKnown_ = false;
  bool brushNone_ = false;
  QRgb brushColor_ = 0;
  bool fontKnown_ = false;             // the painter holds font_
  bool fontMade_ = false;              // font_ is the font of fontKey_
  FontKey fontKey_;
  QFont font_;
  // Lines not yet drawn, all in one pen.
  std::vector<QLineF> lines_;
  QRgb linesColor_ = 0;
  double linesWidth_ = 0;
  // Ovals not yet drawn.
  raster::OvalStamps stamps_;
};

}  // namespace orsolan
