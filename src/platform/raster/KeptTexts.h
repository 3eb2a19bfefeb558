#pragma once
// Texts blended whole from kept images of their inked pixels, per text, font, colour,
// turn and offset from the device pixel grid, rather than glyph by glyph; the images are
// inked by the painter's own text at the text's own place, so that each glyph lands
// where it would. Texts that the painter's device can't take that way are drawn from kept
// layouts at one device pixel per drawing pixel, and plainly otherwise. A text is kept
// once it has come again: a label that changes with every paint of a drag is drawn
// plainly. Fonts are made once and kept.
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRgb>
#include <QString>

namespace orsolan {
class StringShape;
}

namespace orsolan::raster {

// The font of a family, pixel size, weight and slant, made once and kept.
QFont FontFor(const QString& family, double size, bool bold, bool italic);

// Whether the painter lays out `text` as one line as a kept layout does: no line or
// paragraph breaks and no tabs.
bool OneLine(const QString& text);

// Draws one line of text in `font` and `color` starting at `baseline` on its baseline,
// in the drawing's coordinates, from what is kept of it, placing every glyph as the
// painter's own text would; false, drawing nothing, when nothing is kept of it yet and it
// is not worth keeping, or the painter can't take it so.
bool DrawKeptText(QPainter& p, const QString& text, const QFont& font, QRgb color, QPointF baseline);

// Puts `text` down in the painter's font and pen, turned by `radians` (clockwise on the
// screen) about (x, y), with the middle of its baseline there: `half` is half its
// advance. A text shape is drawn so, whether plainly or inked for keeping.
void PutTurnedText(QPainter& p, const QString& text, double radians, double half, double x, double y);

// Draws the text shape with the middle of its baseline at (x, y), turned about that
// point, from a kept image; false, drawing nothing, as for DrawKeptText.
bool DrawKeptTurnedText(QPainter& p, const StringShape& s, double x, double y);

}  // namespace orsolan::raster
