#pragma once
// Vector shapes drawn with Graphics::DrawObject. A shape keeps every setting from one
// draw to the next, so a drawing can reuse it with only some settings changed.
#include <QString>

#include "platform/Color.h"

namespace orsolan {

class Shape {
 public:
  virtual ~Shape() = default;
};

// Text placed with the middle of its baseline at the drawing point, turned about that
// point by Rotation radians (-1.57: a quarter turn, reading upwards).
class StringShape : public Shape {
 public:
  QString Text;
  QString TextFont = QStringLiteral("System");
  double TextSize = 12;
  bool Bold = false;
  Color FillColor = RGB(0, 0, 0);
  double Rotation = 0;
};

// A sector of the ellipse of Width x Height centred on the drawing point. Angles are in
// radians from the positive x axis, growing clockwise on the screen (y down): StartAngle
// pi with ArcAngle pi is the upper half, a dome; StartAngle -pi/2 with ArcAngle pi the
// right half. Border is the border's opacity in percent (0 none, 100 solid).
class ArcShape : public Shape {
 public:
  double StartAngle = 0;
  double ArcAngle = 0;
  double Width = 0;
  double Height = 0;
  Color FillColor = RGB(0, 0, 0);
  double Border = 0;
  Color BorderColor = RGB(0, 0, 0);
  double BorderWidth = 1;
};

}  // namespace orsolan
