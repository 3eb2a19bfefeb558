#include "platform/raster/Blend.h"

#include <QRect>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orsolan::raster {

void FillPixels(QRgb* out, int n, QRgb color) {
  const std::array<QRgb, 4> four{color, color, color, color};
  int i = 0;
  for (; i + 4 <= n; i += 4) std::memcpy(out + i, four.data(), sizeof four);
  for (; i < n; ++i) out[i] = color;
}

std::array<QRgb, 256> PaintedByCoverage(QRgb color) {
  // Only the application's thread blends layers, and it alone asks.
  static std::array<QRgb, 256> painted{};
  static QRgb last = 0;
  static bool made = false;
  color |= 0xff000000u;
  if (made && last == color) return painted;
  for (unsigned a = 0; a < 256; ++a) painted[a] = ScaledPixel(color, a);
  last = color;
  made = true;
  return painted;
}

void BlendGlyphRowScalar(QRgb* out, const std::uint8_t* cover, int n, QRgb opaque) {
  for (int x = 0; x < n; ++x) {
    const unsigned a = cover[x];
    out[x] = ScaledPixel(opaque, a) + ScaledPixel(out[x], 255 - a);
  }
}

// No channel's sum passes 255, so four pixels at a time in 16-bit lanes give the very
// same pixels. Without branches, a clear pixel keeps its value and a covered one takes
// the colour (the scaling is exact at 0 and 255); most of a text's box is clear, and
// four clear pixels are passed over at once.
void BlendGlyphRow(QRgb* out, const std::uint8_t* cover, int n, QRgb opaque) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i half = _mm_set1_epi16(0x80);
  const __m128i color = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(opaque)), zero);
  // Each channel v times m, rounded: (t + (t >> 8) + 0x80) >> 8 with t = v m.
  const auto scaled = [half](__m128i v, __m128i m) {
    const __m128i t = _mm_mullo_epi16(v, m);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), half), 8);
  };
  for (; x + 4 <= n; x += 4) {
    std::uint32_t four;
    std::memcpy(&four, cover + x, sizeof four);
    if (four == 0) continue;
    __m128i a = _mm_cvtsi32_si128(static_cast<int>(four));
    a = _mm_unpacklo_epi8(a, a);
    a = _mm_unpacklo_epi16(a, a);  // each pixel's coverage in its four channels
    const __m128i aLow = _mm_unpacklo_epi8(a, zero), aHigh = _mm_unpackhi_epi8(a, zero);
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
    const __m128i low =
        _mm_add_epi16(scaled(color, aLow), scaled(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, aLow)));
    const __m128i high =
        _mm_add_epi16(scaled(color, aHigh), scaled(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, aHigh)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(low, high));
  }
#endif
  BlendGlyphRowScalar(out + x, cover + x, n - x, opaque);
}

void BlendCoverage(QImage& target, const std::uint8_t* coverage, int width, int height, QRgb color, QPoint at) {
  const QRect rows = QRect(at, QSize(width, height)) & target.rect();
  if (rows.isEmpty()) return;
  const QRgb opaque = color | 0xff000000u;
  // The target's pixels are seldom in the cache by now: all of them are asked for at
  // once, so that they arrive together rather than one after another.
  for (int y = rows.top(); y <= rows.bottom(); ++y) {
    const auto* line = reinterpret_cast<const char*>(target.constScanLine(y) + 4 * rows.left());
    for (int b = 0; b < 4 * rows.width(); b += 64) __builtin_prefetch(line + b, 1);
    __builtin_prefetch(line + 4 * rows.width() - 1, 1);
  }
  for (int y = rows.top(); y <= rows.bottom(); ++y) {
    const std::uint8_t* cover = coverage + static_cast<std::size_t>(y - at.y()) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(rows.left() - at.x());
    // The painter writes into the image's own pixels, so they are written as it writes
    // them, without the copy that scanLine() would make of shared pixels.
    auto* out = reinterpret_cast<QRgb*>(const_cast<uchar*>(target.constScanLine(y))) + rows.left();
    BlendGlyphRow(out, cover, rows.width(), opaque);
  }
}

}  // namespace orsolan::raster
