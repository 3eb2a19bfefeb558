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
// painter only when they change; lines that follow one another in one pen are drawn
// together, a long run of level and upright ones (a grid's dashes) is drawn once onto a
// kept picture that later paints of the same lines blend whole, and a long run of short
// wide ones (a curve drawn in small steps) is laid as one layer of the lines' exact
// coverage; small filled ovals are stamped from antialiased coverage masks kept by size,
// device pixel ratio and the oval's offset from the pixel grid (in sixteenths of a
// device pixel), and ovals of one colour drawn one after another are blended as one
// layer; large polygons are filled plainly where they cover whole pixels, antialiased
// only near their edges; one-line texts are laid out once and kept, and they and turned
// texts are blended whole from kept images of their inked pixels, per text, font,
// colour, turn and offset from the pixel grid (on widgets only where the platform inks
// their glyphs as on images). Waiting lines and ovals are drawn by the next call of
// another kind, End() or the destructor. The pixels are those of the plain way
// (SetPlain), or differ from them by antialiasing noise on edges only.
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Graphics.h"

class QPaintDevice;
class QPolygonF;

namespace orsolan {


namespace detail {
struct OvalMask;
struct StampLayer;
struct OvalKey {
  double w = 0, h = 0;  // device pixels
  double scale = 1;     // device pixels per drawing pixel
  int fx = 0, fy = 0;   // offset from the pixel grid, in steps of the grid's fraction
  friend bool operator==(const OvalKey&, const OvalKey&) = default;
};
size_t qHash(const OvalKey& k, size_t seed = 0);
}  // namespace detail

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
  double ScaleForOwnLines(const QPainter& p, std::size_t fewest) const;
  bool DrawKeptLines(QPainter& p);
  bool LayLines(QPainter& p);
  bool StampOval(QPainter& p, double x, double y, double w, double h);
  bool FillPolygonInBands(QPainter& p, const QPolygonF& polygon);
  bool DrawInkedText(QPainter& p, const QString& text, QPointF topLeft);
  void FlushStamps();
  detail::StampLayer& LayStamps();
  // Where a layer goes: its box of device pixels, its colour, and the painter's scale
  // and the device's own shift.
  struct LayerPlace {
    QRect box;
    QRgb color = 0;
    double scale = 1;
    QPointF shift;
  };
  bool BlendLayerIntoImage(QPainter& p, const detail::StampLayer& layer, const LayerPlace& at);
  void BlendLayerAsImages(QPainter& p, detail::StampLayer& layer, const LayerPlace& at);

  QPainter* painter_ = nullptr;        // borrowed
  QPaintDevice* device_ = nullptr;     // own painter's device
  std::unique_ptr<QPainter> own_;
  double width_ = 0;
  double height_ = 0;

  bool plain_ = false;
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
  double fontAscent_ = -1;             // of font_; negative until measured
  // Lines not yet drawn, all in one pen.
  std::vector<QLineF> lines_;
  QRgb linesColor_ = 0;
  double linesWidth_ = 0;
  // Ovals not yet drawn, all in one colour, at whole device pixels.
  struct PendingStamp {
    std::shared_ptr<const detail::OvalMask> mask;
    detail::OvalKey key;
    int x = 0, y = 0;                  // device pixels
  };
  std::vector<PendingStamp> stamps_;
  QRgb stampsColor_ = 0;
  double stampsScale_ = 1;             // device pixels per drawing pixel
  QPointF stampsShift_;                // the device's own shift
  QRect stampsBox_;                    // device pixels the pending ovals cover
  // The masks of the oval size last stamped, by offset from the pixel grid (fy, fx).
  detail::OvalKey recentKey_;
  std::array<std::shared_ptr<const detail::OvalMask>, 16 * 16> recentMasks_;
};

}  // namespace orsolan
