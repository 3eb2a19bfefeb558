/*
 * Records each drawing call as a DrawCall, holding the operation's name, its numbers and a
 * snapshot of the surface's colour, pen and font state, and can replay the list onto another
 * Graphics. Every override goes through Record and then adds what the numbers cannot hold: the
 * text, the picture or a copy of the shape. ReplayOn restores the snapshot before each call, so
 * the target sees the state the recorder saw.
 */
#include "platform/RecordingGraphics.h"

#include <utility>

namespace orsolan {

// The returned reference points into calls_ and holds only until the next call is recorded, since
// push_back may move the vector's storage.
DrawCall& RecordingGraphics::Record(const char* op, std::vector<double> args) {
  DrawCall call;
  call.Op = QString::fromLatin1(op);
  call.Args = std::move(args);
  call.ForeColor = ForeColor;
  call.PenWidth = PenWidth;
  call.TextFont = TextFont;
  call.TextSize = TextSize;
  call.Bold = Bold;
  call.Italic = Italic;
  calls_.push_back(std::move(call));
  return calls_.back();
}

std::vector<DrawCall> RecordingGraphics::Calls(const QString& op) const {
  std::vector<DrawCall> out;
  for (const DrawCall& c : calls_) {
    if (c.Op == op) out.push_back(c);
  }
  return out;
}

std::vector<QString> RecordingGraphics::Strings() const {
  std::vector<QString> out;
  for (const DrawCall& c : calls_) {
    // Only DrawString calls count; the text of a drawn StringShape is not included.
    if (c.Op == QLatin1String("DrawString")) out.push_back(c.Text);
  }
  return out;
}

void RecordingGraphics::DrawLine(double x1, double y1, double x2, double y2) {
  Record("DrawLine", {x1, y1, x2, y2});
}

void RecordingGraphics::DrawRect(double x, double y, double w, double h) { Record("DrawRect", {x, y, w, h}); }

void RecordingGraphics::DrawRoundRect(double x, double y, double w, double h, double ovalW, double ovalH) {
  Record("DrawRoundRect", {x, y, w, h, ovalW, ovalH});
}

void RecordingGraphics::FillRect(double x, double y, double w, double h) { Record("FillRect", {x, y, w, h}); }

void RecordingGraphics::FillOval(double x, double y, double w, double h) { Record("FillOval", {x, y, w, h}); }

void RecordingGraphics::FillPolygon(const std::vector<double>& xy) { Record("FillPolygon", xy); }

void RecordingGraphics::DrawString(const QString& text, double x, double y) {
  Record("DrawString", {x, y}).Text = text;
}

void RecordingGraphics::DrawPicture(const Picture& picture, double x, double y, double w, double h) {
  Record("DrawPicture", {x, y, w, h}).Image = picture;
}

void RecordingGraphics::DrawObject(const Shape& shape, double x, double y) {
  DrawCall& call = Record("DrawObject", {x, y});
  // Only StringShape and ArcShape are copied. Any other shape records just its position and
  // replays as nothing.
  if (const auto* s = dynamic_cast<const StringShape*>(&shape)) {
    call.String = *s;
    call.Text = s->Text;
  } else if (const auto* a = dynamic_cast<const ArcShape*>(&shape)) {
    call.Arc = *a;
  }
}

void RecordingGraphics::ReplayOn(Graphics& target) const {
  for (const DrawCall& c : calls_) {
    // State is set before every call, not only when it changes, so each replayed call gets exactly
    // its recorded state.
    target.ForeColor = c.ForeColor;
    target.PenWidth = c.PenWidth;
    target.TextFont = c.TextFont;
    target.TextSize = c.TextSize;
    target.Bold = c.Bold;
    target.Italic = c.Italic;
    const std::vector<double>& a = c.Args;
    // The argument indices rely on Record having stored exactly the count of numbers the matching
    // override passes.
    if (c.Op == QLatin1String("DrawLine")) {
      target.DrawLine(a[0], a[1], a[2], a[3]);
    } else if (c.Op == QLatin1String("DrawRect")) {
      target.DrawRect(a[0], a[1], a[2], a[3]);
    } else if (c.Op == QLatin1String("DrawRoundRect")) {
      target.DrawRoundRect(a[0], a[1], a[2], a[3], a[4], a[5]);
    } else if (c.Op == QLatin1String("FillRect")) {
      target.FillRect(a[0], a[1], a[2], a[3]);
    } else if (c.Op == QLatin1String("FillOval")) {
      target.FillOval(a[0], a[1], a[2], a[3]);
    } else if (c.Op == QLatin1String("FillPolygon")) {
      target.FillPolygon(a);
    } else if (c.Op == QLatin1String("DrawString")) {
      target.DrawString(c.Text, a[0], a[1]);
    } else if (c.Op == QLatin1String("DrawPicture")) {
      target.DrawPicture(c.Image, a[0], a[1], a[2], a[3]);
    } else if (c.Op == QLatin1String("DrawObject")) {
      if (c.String) target.DrawObject(*c.String, a[0], a[1]);
      if (c.Arc) target.DrawObject(*c.Arc, a[0], a[1]);
    }
  }
}

}  // namespace orsolan
