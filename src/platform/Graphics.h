#pragma once
// The drawing surface that every diagram draws on: a canvas on screen, an off-screen
// picture, or a recorder for tests. Coordinates are real pixels from the top-left
// corner; text sizes are pixel sizes. The state fields are read at each call.
#include <QString>
#include <vector>

#include "platform/Color.h"

namespace orsolan {

class Picture;
class Shape;

class Graphics {
 public:
  virtual ~Graphics() = default;

  // State, set directly by the drawing code.
  Color ForeColor = RGB(0, 0, 0);
  double PenWidth = 1;
  // Every surface starts in the face that the diagrams name, whatever the desktop's
  // default is; "System" asks for the platform's default font.
  QString TextFont = QStringLiteral("Helvetica");
  double TextSize = 0;                            // 0: the platform's default size
  bool Bold = false;
  bool Italic = false;

  virtual double Width() const = 0;
  virtual double Height() const = 0;

  virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
  virtual void DrawRect(double x, double y, double w, double h) = 0;
  virtual void DrawRoundRect(double x, double y, double w, double h, double ovalW, double ovalH) = 0;
  virtual void FillRect(double x, double y, double w, double h) = 0;
  virtual void FillOval(double x, double y, double w, double h) = 0;
  // Flat list x1, y1, x2, y2, ...; an odd trailing value is ignored.
  virtual void FillPolygon(const std::vector<double>& xy) = 0;
  // One line of text, left end of the baseline at (x, y), no wrapping.
  virtual void DrawString(const QString& text, double x, double y) = 0;
  // The whole picture scaled into the rectangle; a null picture draws nothing.
  virtual void DrawPicture(const Picture& picture, double x, double y, double w, double h) = 0;
  // A vector shape placed at (x, y) (see Shapes.h for where each shape puts that point).
  virtual void DrawObject(const Shape& shape, double x, double y) = 0;
};

}  // namespace orsolan
