#pragma once
// A drawing surface that draws nothing and records every call, for tests that check
// what a drawing does without looking at pixels.
#include <QString>
#include <optional>
#include <vector>

#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Shapes.h"

namespace orsolan {

// One recorded call with its arguments and the surface's state at the call.
struct DrawCall {
  QString Op;                 // "DrawLine", "DrawRect", ..., "DrawObject"
  std::vector<double> Args;   // the numbers in the call's order (FillPolygon: the flat list)
  QString Text;               // DrawString: its text; DrawObject of a StringShape: the shape's
  // The surface's state when the call was made.
  Color ForeColor;
  double PenWidth = 1;
  QString TextFont;
  double TextSize = 0;
  bool Bold = false;
  bool Italic = false;
  // DrawObject: a copy of the shape as it was drawn.
  std::optional<StringShape> String;
  std::optional<ArcShape> Arc;
  // DrawPicture: the picture drawn (shared, not copied).
  Picture Image;
};

class RecordingGraphics : public Graphics {
 public:
  RecordingGraphics(double width = 0, double height = 0) : width_(width), height_(height) {}

  double Width() const override { return width_; }
  double Height() const override { return height_; }
  void SetWidth(double w) { width_ = w; }
  void SetHeight(double h) { height_ = h; }

  const std::vector<DrawCall>& Calls() const { return calls_; }
  // The recorded calls of one operation, in order.
  std::vector<DrawCall> Calls(const QString& op) const;
  // The texts of the DrawString calls, in order.
  std::vector<QString> Strings() const;
  void Clear() { calls_.clear(); }

  // Makes the recorded calls again on `target`, with the recorded state.
  void ReplayOn(Graphics& target) const;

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
  DrawCall& Record(const char* op, std::vector<double> args);

  double width_;
  double height_;
  std::vector<DrawCall> calls_;
};

}  // namespace orsolan
