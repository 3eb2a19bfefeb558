#pragma once
// Texts blended whole from kept images of their inked pixels, per text, font, colour,
// turn and offset from the device pixel grid, rather than glyph by glyph; texts that the
// painter's device can't take that way are drawn from kept layouts. A text is kept once
// it has come again: a label that changes with every paint of a drag is drawn plainly.
// Fonts are made once and kept with their ascents.
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRgb>
#include <QString>

namespace orsolan {
class StringShape;
}

namespace orsolan::raster {

struct KeptFont {
  QFont font;
  double ascent = 0;
};

// The font of a family, pixel size, weight and slant, made once and kept, with its
// ascent.
KeptFont FontFor(const QString& family, double size, bool bold, bool italic);

// Whether the painter lays out `text` as one line as a kept layout does: no line or
// paragraph breaks and no tabs.
bool OneLine(const QString& text);

// Draws one line of text in `font` and `color` with its top-left corner at `topLeft`, in
// the drawing's coordinates, from what is kept of it; false, drawing nothing, when
// nothing is kept of it yet and it is not worth keeping, or the painter can't take it.
bool DrawKeptText(QPainter& p, const QString& text, const QFont& font, QRgb color, QPointF topLeft);

// Draws the text shape with the middle of its baseline at (x, y), turned about that
// point, from a kept image; false, drawing nothing, as for DrawKeptText.
bool DrawKeptTurnedText(QPainter& p, const StringShape& s, double x, double y);

}  // namespace orsolan::raster
