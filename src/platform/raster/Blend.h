#pragma once
// Coverage blending: a colour over a pixel by a coverage of 0 .. 255, rounded as Qt's
// raster engine rounds, so that what the fast ways blend themselves leaves the pixels the
// painter would leave.
#include <QImage>
#include <QPoint>
#include <QRgb>
#include <array>
#include <cstdint>

namespace orsolan::raster {

// Each channel of `pixel` scaled by a / 255, rounded as the raster engine rounds.
inline QRgb ScaledPixel(QRgb pixel, unsigned a) {
  std::uint32_t rb = (pixel & 0xff00ffu) * a;
  rb = ((rb + ((rb >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
  std::uint32_t ag = ((pixel >> 8) & 0xff00ffu) * a;
  ag = (ag + ((ag >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
  return ag | rb;
}

// Coverage b combined with a further coverage a: b + a (255 - b) / 255, rounded. The
// division by 255 is a multiplication and a shift, exact for every such product.
inline std::uint8_t CoverageOver(unsigned b, unsigned a) {
  return static_cast<std::uint8_t>(b + (((a * (255 - b) + 127) * 0x8081u) >> 23));
}

// Sets n pixels to one colour, four at a time.
void FillPixels(QRgb* out, int n, QRgb color);

// The opaque colour premultiplied by each coverage, rounded as ScaledPixel rounds, as the
// painter's antialiased fill of it leaves it. The table of the colour asked for last is kept, since runs of one colour follow
// one another, and handed out as a copy.
std::array<QRgb, 256> PaintedByCoverage(QRgb color);

// Blends n pixels of `opaque` colour with coverages `cover` into `out`, a glyph's way:
// s = color x a, then s + d (255 - a) at each pixel, each product rounded as ScaledPixel
// rounds it. BlendGlyphRow does four pixels at a time where the processor can, and
// leaves the very same pixels as BlendGlyphRowScalar.
void BlendGlyphRow(QRgb* out, const std::uint8_t* cover, int n, QRgb opaque);
void BlendGlyphRowScalar(QRgb* out, const std::uint8_t* cover, int n, QRgb opaque);

// Blends a width x height block of coverage, row by row, in `color` with its top-left
// pixel at `at` of `target`, a glyph's way, in place, as the painter writes.
void BlendCoverage(QImage& target, const std::uint8_t* coverage, int width, int height, QRgb color, QPoint at);

}  // namespace orsolan::raster
