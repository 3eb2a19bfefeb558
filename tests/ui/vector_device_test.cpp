// A drawing surface on a vector device hands every call to the painter as it is: a
// diagram written to a PDF holds its lines and fills as vectors and its texts in fonts,
// with no image of anything the fast way would have blended itself on a raster device.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <functional>

#include "export/DiagramExport.h"
#include "platform/PainterGraphics.h"
#include "platform/Picture.h"
#include "platform/QtColor.h"
#include "support/DiagramStates.h"
#include "support/FreshWindow.h"

namespace orsolan {
namespace {

// The objects of a PDF that tell how it draws, counted by their dictionaries, which Qt
// writes uncompressed (only the drawing streams are compressed).
struct PdfObjects {
  int images = 0;    // image XObjects
  int xobjects = 0;  // every XObject, images and forms
  int fonts = 0;
  int pages = 0;
  friend bool operator==(const PdfObjects&, const PdfObjects&) = default;
};

void PrintTo(const PdfObjects& o, std::ostream* os) {
  *os << o.images << " images, " << o.xobjects << " XObjects, " << o.fonts << " fonts, " << o.pages << " pages";
}

int Count(const QString& pdf, const char* pattern) {
  int n = 0;
  for (auto it = QRegularExpression(QString::fromLatin1(pattern)).globalMatch(pdf); it.hasNext(); it.next()) ++n;
  return n;
}

PdfObjects ObjectsOf(const QByteArray& pdf) {
  const QString text = QString::fromLatin1(pdf);
  return {Count(text, R"(/Subtype\s*/Image\b)"), Count(text, R"(/Type\s*/XObject\b)"),
          Count(text, R"(/Type\s*/Font\b)"), Count(text, R"(/Type\s*/Page\b)")};
}

// What the surface writes on a PDF page of the diagram's size, drawn the fast or the
// plain way.
QByteArray WrittenPdf(const std::function<void(Graphics&)>& draw, bool plain) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(72);
  writer.setPageSize(QPageSize(QSizeF(kDiagramPictureWidth, kDiagramPictureHeight), QPageSize::Point));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  EXPECT_GE(writer.width(), kDiagramPictureWidth);
  EXPECT_GE(writer.height(), kDiagramPictureHeight);
  PainterGraphics g(writer);
  g.SetPlain(plain);
  draw(g);
  g.End();
  return buffer.data();
}

// The count would see an image: a picture drawn on the same kind of page is written as
// one, beside the diagram's texts.
TEST(VectorDevice, PdfImageIsSeen) {
  const QByteArray pdf = WrittenPdf(
      [](Graphics& g) {
        g.ForeColor = RGB(0, 0, 128);
        g.TextSize = 14;
        g.DrawString(QStringLiteral("Pressure [mb]"), 20, 40);
        g.DrawPicture(Picture(40, 30, 32, RGB(200, 30, 30)), 100, 100, 80, 60);
      },
      false);
  const PdfObjects o = ObjectsOf(pdf);
  EXPECT_GE(o.images, 1) << ::testing::PrintToString(o);
  EXPECT_GE(o.fonts, 1) << ::testing::PrintToString(o);
  EXPECT_EQ(o.pages, 1);
}

// Each heavy diagram, on a PDF: no image at all and its texts in fonts, the same objects
// the fast way as the plain way, and the same again when the fast way has kept pictures
// of the very same diagram from a paint on an image.
TEST(VectorDevice, HeavyDiagramsReachAPdfAsVectorsAndFonts) {
  int heavy = 0;
  for (const testing::DiagramState& state : testing::DiagramStates()) {
    if (QLatin1String(state.name).endsWith(QLatin1String("opening"))) continue;
    ++heavy;
    SCOPED_TRACE(state.name);
    Orsolan& w = testing::FreshOrsolan();
    testing::Enter(w, state);
    const auto draw = [&](Graphics& g) { state.draw(w, g); };

    // Twice on an image the fast way, so that its stores hold whatever it keeps of this
    // diagram.
    for (int paint = 0; paint < 2; ++paint) {
      QImage image(kDiagramPictureWidth, kDiagramPictureHeight, QImage::Format_RGB32);
      image.fill(ToQColor(kWindowBackground));
      QPainter painter(&image);
      PainterGraphics g(painter, kDiagramPictureWidth, kDiagramPictureHeight);
      draw(g);
    }

    const PdfObjects plain = ObjectsOf(WrittenPdf(draw, true));
    const PdfObjects fast = ObjectsOf(WrittenPdf(draw, false));
    const PdfObjects fastAgain = ObjectsOf(WrittenPdf(draw, false));
    EXPECT_EQ(plain.images, 0) << ::testing::PrintToString(plain);
    EXPECT_EQ(plain.xobjects, 0) << ::testing::PrintToString(plain);
    EXPECT_GE(plain.fonts, 1) << ::testing::PrintToString(plain);
    EXPECT_EQ(plain.pages, 1);
    EXPECT_EQ(fast, plain);
    EXPECT_EQ(fastAgain, plain);
  }
  EXPECT_EQ(heavy, 6);
}

}  // namespace
}  // namespace orsolan
