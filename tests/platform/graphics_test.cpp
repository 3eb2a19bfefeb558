#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPainter>
#include <QPicture>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "platform/Fonts.h"
#include "platform/PainterGraphics.h"
#include "platform/Picture.h"
#include "platform/RecordingGraphics.h"
#include "platform/Shapes.h"
#include "ink.h"
#include "support/QtPrinters.h"

using namespace orsolan;
using orsolan::test::InkBox;
using orsolan::test::MaxChannelDifference;
using orsolan::test::WhiteImage;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);

// One drawing that uses every operation and changes every setting.
void DrawScene(Graphics& g) {
  g.ForeColor = RGB(255, 255, 240);
  g.FillRect(0, 0, g.Width(), g.Height());
  g.ForeColor = RGB(0, 0, 255);
  g.PenWidth = 3;
  g.DrawLine(10, 10, 190, 140);
  g.PenWidth = 1;
  g.DrawRect(20.5, 20, 60, 40);
  g.DrawRoundRect(100, 20, 80, 40, 16, 12);
  g.ForeColor = RGB(0, 150, 0);
  g.FillOval(30, 80, 50, 30);
  g.FillPolygon({120, 80, 180, 90, 150, 130, 999});
  g.TextFont = "Helvetica";
  g.TextSize = 20;
  g.Bold = true;
  g.DrawString("Air 25\xC2\xBA" "C", 20, 170);
  g.Bold = false;
  g.Italic = true;
  g.TextSize = 0;
  g.DrawString("default size", 110, 170);
  Picture small(4, 2, 32, RGB(255, 0, 0));
  g.DrawPicture(small, 10, 180, 40, 15);
  StringShape title;
  title.Text = "Height";
  title.TextFont = "Helvetica";
  title.TextSize = 16;
  title.Rotation = -1.57;
  title.FillColor = RGB(75, 75, 75);
  g.DrawObject(title, 190, 100);
  ArcShape dome;
  dome.StartAngle = std::numbers::pi;
  dome.ArcAngle = std::numbers::pi;
  dome.Width = 60;
  dome.Height = 30;
  dome.FillColor = RGB(255, 255, 255);
  dome.Border = 100;
  dome.BorderColor = RGB(75, 75, 75);
  g.DrawObject(dome, 150, 190);
}

}  // namespace

TEST(Graphics, RecordingHoldsEveryCallAndReplaysToTheSamePixels) {
  Picture direct(200, 200);
  DrawScene(direct.Graphics());

  RecordingGraphics rec(200, 200);
  DrawScene(rec);
  ASSERT_EQ(rec.Calls().size(), 11u);
  EXPECT_EQ(rec.Calls("DrawLine").at(0).Args, (std::vector<double>{10, 10, 190, 140}));
  EXPECT_EQ(rec.Calls("DrawLine").at(0).PenWidth, 3);
  EXPECT_EQ(rec.Calls("FillPolygon").at(0).Args.size(), 7u);
  const std::vector<DrawCall> strings = rec.Calls("DrawString");
  const DrawCall& text = strings.at(0);
  EXPECT_EQ(text.Text, QString::fromUtf8("Air 25ºC"));
  EXPECT_EQ(text.ForeColor, RGB(0, 150, 0));
  EXPECT_EQ(text.TextFont, "Helvetica");
  EXPECT_EQ(text.TextSize, 20);
  EXPECT_TRUE(text.Bold);
  EXPECT_TRUE(strings.at(1).Italic);
  const auto objects = rec.Calls("DrawObject");
  ASSERT_EQ(objects.size(), 2u);
  ASSERT_TRUE(objects[0].String.has_value());
  EXPECT_EQ(objects[0].Text, "Height");
  EXPECT_DOUBLE_EQ(objects[0].String->Rotation, -1.57);
  ASSERT_TRUE(objects[1].Arc.has_value());
  EXPECT_EQ(objects[1].Arc->Width, 60);
  EXPECT_EQ(rec.Strings(), (std::vector<QString>{QString::fromUtf8("Air 25ºC"), "default size"}));

  Picture replayed(200, 200, 32, RGB(0, 0, 0));
  rec.ReplayOn(replayed.Graphics());
  EXPECT_EQ(replayed.Image(), direct.Image());
}

TEST(Graphics, FillsCoverExactlyTheirArea) {
  Picture pic(40, 40);
  Graphics& g = pic.Graphics();
  g.ForeColor = RGB(255, 0, 0);
  g.FillRect(10, 10, 5, 5);
  g.FillOval(20, 20, 20, 20);
  const QImage img = pic.Image();
  EXPECT_EQ(img.pixelColor(10, 10), kRed);
  EXPECT_EQ(img.pixelColor(14, 14), kRed);
  EXPECT_EQ(img.pixelColor(9, 10), kWhite);
  EXPECT_EQ(img.pixelColor(15, 14), kWhite);
  EXPECT_EQ(img.pixelColor(14, 15), kWhite);
  EXPECT_EQ(img.pixelColor(30, 30), kRed);  // the oval's middle
  EXPECT_EQ(img.pixelColor(21, 21), kWhite);  // its bounding box's corner
}

TEST(Graphics, PensHangBelowAndRightOfTheirPoints) {
  Picture pic(40, 40);
  Graphics& g = pic.Graphics();
  g.DrawLine(5, 10, 15, 10);  // pen 1: row 10, x 5..15
  g.PenWidth = 2;
  g.DrawLine(5, 20, 15, 20);  // pen 2: rows 20 and 21
  g.PenWidth = 1;
  g.DrawRect(25, 25, 10, 10);  // frames the inside of x 25..34, y 25..34
  const QImage img = pic.Image();
  EXPECT_EQ(img.pixelColor(5, 10), kBlack);
  EXPECT_EQ(img.pixelColor(15, 10), kBlack);
  EXPECT_EQ(img.pixelColor(16, 10), kWhite);
  EXPECT_EQ(img.pixelColor(10, 9), kWhite);
  EXPECT_EQ(img.pixelColor(10, 11), kWhite);
  EXPECT_EQ(img.pixelColor(10, 20), kBlack);
  EXPECT_EQ(img.pixelColor(10, 21), kBlack);
  EXPECT_EQ(img.pixelColor(10, 22), kWhite);
  EXPECT_EQ(img.pixelColor(25, 25), kBlack);
  EXPECT_EQ(img.pixelColor(34, 34), kBlack);
  EXPECT_EQ(img.pixelColor(35, 35), kWhite);
  EXPECT_EQ(img.pixelColor(30, 30), kWhite);
}

TEST(Graphics, StringsStandOnTheirBaselineFromTheirLeftEnd) {
  Picture pic(200, 60);
  Graphics& g = pic.Graphics();
  g.TextFont = "Helvetica";
  g.TextSize = 24;
  g.DrawString("HELLO", 20, 40);
  const QRect ink = InkBox(pic.Image());
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_EQ(ink.bottom(), 39);  // capitals sit on the baseline
  EXPECT_NEAR(ink.top(), 40 - 17, 2);  // cap height of a 24 px sans
  EXPECT_NEAR(ink.left(), 20, 3);
}

// Every surface starts in the face that the diagrams name, so a drawing that names no
// font (the Mountains read-out) keeps the metrics its fixed offsets were laid out for.
TEST(Graphics, EverySurfaceStartsInHelvetica) {
  QImage device(10, 10, QImage::Format_RGB32);
  PainterGraphics onDevice(device);
  QPainter painter(&device);
  PainterGraphics onPainter(painter, 10, 10);
  EXPECT_EQ(onDevice.TextFont, "Helvetica");
  EXPECT_EQ(onPainter.TextFont, "Helvetica");
  EXPECT_EQ(Picture(10, 10).Graphics().TextFont, "Helvetica");
  EXPECT_EQ(RecordingGraphics().TextFont, "Helvetica");

  Picture unnamed(300, 40), named(300, 40);
  named.Graphics().TextFont = "Helvetica";
  for (Graphics* g : {&unnamed.Graphics(), &named.Graphics()}) {
    g->TextSize = 24;
    g->DrawString("Dew Point Temperature", 5, 30);
  }
  EXPECT_EQ(unnamed.Image(), named.Image());
}

TEST(Graphics, HelveticaIsASansAndSizesArePixels) {
  const QFont font = MakeFont("Helvetica", 18, true);
  EXPECT_TRUE(QFontInfo(font).family().startsWith("Nimbus Sans")) << QFontInfo(font).family().toStdString();
  EXPECT_EQ(QFontInfo(font).pixelSize(), 18);
  EXPECT_TRUE(QFontInfo(font).bold());
  EXPECT_EQ(MakeFont("System", 0).pixelSize(), kDefaultTextSize);
  EXPECT_EQ(MakeFont("System", std::numeric_limits<double>::quiet_NaN()).pixelSize(), kDefaultTextSize);
  EXPECT_EQ(MakeFont("System", 10.6).pixelSize(), 11);
}

TEST(Graphics, DrawPictureScalesTheWholePictureIntoItsRectangle) {
  Picture src(2, 2);
  src.Graphics().ForeColor = RGB(255, 0, 0);
  src.Graphics().FillRect(0, 0, 1, 1);
  src.Graphics().ForeColor = RGB(0, 0, 255);
  src.Graphics().FillRect(1, 1, 1, 1);

  Picture pic(40, 40);
  pic.Graphics().DrawPicture(src, 10, 10, 20, 20);
  pic.Graphics().DrawPicture(Picture(), 0, 0, 40, 40);  // a null picture draws nothing
  const QImage img = pic.Image();
  EXPECT_EQ(img.pixelColor(12, 12), kRed);
  EXPECT_EQ(img.pixelColor(27, 27), QColor(0, 0, 255));
  EXPECT_EQ(img.pixelColor(5, 5), kWhite);
  EXPECT_EQ(img.pixelColor(32, 32), kWhite);
}

TEST(Graphics, CoordinatesThatAreNotNumbersDrawNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  Picture pic(30, 30);
  Graphics& g = pic.Graphics();
  g.FillRect(nan, 0, 10, 10);
  g.DrawLine(0, 0, inf, 10);
  g.FillPolygon({0, 0, 10, nan, 20, 20});
  g.DrawString("x", 5, nan);
  g.FillOval(0, 0, inf, 5);
  EXPECT_TRUE(InkBox(pic.Image()).isEmpty());
}

namespace {

// Ovals in runs of one colour at fractional places (a cloud of stacked puffs, scattered
// dots), dotted and solid lines, and texts, with fills that break the runs.
void DrawBusyScene(Graphics& g) {
  g.ForeColor = RGB(230, 230, 230);
  for (int i = 0; i < 120; ++i) g.FillOval(20 + i * 0.37, 150 - i * 0.61, 60, 24);
  g.ForeColor = RGB(0, 150, 0);
  g.FillRect(5, 5, 30, 10);
  for (int i = 0; i < 60; ++i) {
    g.ForeColor = i % 3 ? RGB(255, 0, 0) : RGB(0, 0, 255);
    g.FillOval(110 + (i % 10) * 8.3, 20 + (i / 10) * 7.7, 4, 4);
  }
  g.ForeColor = RGB(75, 75, 75);
  for (int x = 0; x < 200; x += 3) g.DrawLine(x, 170, x, 170);
  g.PenWidth = 3;
  for (int i = 0; i < 30; ++i) g.DrawLine(10 + i * 6, 190 - i * 1.5, 16 + i * 6, 190 - (i + 1) * 1.5);
  g.PenWidth = 1;
  g.TextFont = "Helvetica";
  g.TextSize = 14;
  g.DrawString("300 mb", 150.5, 120.25);
  g.DrawString("Clouds Above", 120, 140);
}

// Large polygons, which the fast way fills in bands: a self-crossing star (its middle
// filled, as winding fills it), a concave range with flat tops and a flat valley, and a
// sliver at fractional places, over a fill and under a line.
void DrawPolygonScene(Graphics& g) {
  g.ForeColor = RGB(0, 150, 0);
  g.FillRect(0, 90, 200, 20);
  g.ForeColor = RGB(80, 40, 0);
  std::vector<double> star;
  for (int i = 0; i < 5; ++i) {
    const double a = i * 4 * std::numbers::pi / 5;
    star.push_back(100.3 + 90 * std::sin(a));
    star.push_back(100.6 - 90 * std::cos(a));
  }
  g.FillPolygon(star);
  g.ForeColor = RGB(0, 0, 255);
  g.FillPolygon({5, 195, 30, 120, 50, 120, 70, 170, 110, 170, 140, 60.5, 160.25, 60.5, 195, 195});
  g.ForeColor = RGB(255, 0, 0);
  g.FillPolygon({0.5, 10.25, 199.75, 40.5, 199.5, 43.75, 0.25, 12.5});
  g.ForeColor = RGB(0, 0, 0);
  g.PenWidth = 3;
  g.DrawLine(0, 100, 200, 100);
  g.PenWidth = 1;
}

// A dotted grid in runs of level and upright dashes, as the diagrams draw theirs, moved
// by gGridShift and with gGridRows rows, under a slanting line that crosses it, and an
// axis title turned upright and one turned a little, moved with the grid.
double gGridShift = 0;
int gGridRows = 6;
void DrawGridScene(Graphics& g) {
  g.ForeColor = RGB(75, 75, 75);
  for (int row = 0; row < gGridRows; ++row) {
    const double y = 20 + row * 30 + gGridShift;
    for (int i = 0; i < 160; i += 3) g.DrawLine(10 + i + gGridShift, y, 11 + i + gGridShift, y);
  }
  for (int i = 0; i < 170; i += 3) g.DrawLine(100 + gGridShift, 10 + i, 100 + gGridShift, 11 + i);
  g.ForeColor = RGB(0, 0, 255);
  g.PenWidth = 3;
  g.DrawLine(20, 190, 180, 15);
  g.PenWidth = 1;
  StringShape title;
  title.Text = "Pressure [mb]";
  title.TextFont = "Helvetica";
  title.TextSize = 14;
  title.FillColor = RGB(0, 0, 0);
  title.Rotation = -std::numbers::pi / 2;
  g.DrawObject(title, 12.3 + gGridShift, 100.6 + gGridShift);
  title.Rotation = 0.3;
  title.Bold = true;
  g.DrawObject(title, 120 + gGridShift, 150.25);
}

// Labels as the diagrams draw them, level and turned, of 9 to 14 pixels at whole and
// fractional places; one comes again a whole drawing pixel further on.
void DrawLabelsScene(Graphics& g) {
  const struct {
    bool level;
    double size;
    double x, y;
    const char* text;
  } labels[] = {{true, 9, 10, 14, "1000"},
                {true, 10, 10.3, 31.41, "Saturated Adiabat"},
                {true, 11, 12.877, 48.9161, "+29.1ºC"},
                {true, 12, 14.658, 67.9594, "3 km 300 mb"},
                {true, 13, 15.069, 88.6617, "Dew Point  ="},
                {true, 14, 15.343, 109.1299, "Temperature [ºC]"},
                {true, 11, 13.877, 129.9161, "+29.1ºC"},
                {false, 14, 186.37, 100.5, "Pressure [mb]"},
                {false, 9, 120.8, 150.25, "Cloud Base"},
                {false, 12, 60.137, 175.2341, "Condensation Level"}};
  g.ForeColor = RGB(0, 0, 0);
  StringShape turned;
  turned.FillColor = RGB(0, 0, 0);
  for (const auto& l : labels) {
    if (l.level) {
      g.TextSize = l.size;
      g.DrawString(QString::fromUtf8(l.text), l.x, l.y);
    } else {
      turned.Text = QString::fromUtf8(l.text);
      turned.TextSize = l.size;
      turned.Rotation = l.size == 14 ? -std::numbers::pi / 2 : 0.3;
      g.DrawObject(turned, l.x, l.y);
    }
  }
}

class SceneWidget : public QWidget {
 public:
  bool plain = false;
  void (*scene)(Graphics&) = DrawBusyScene;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PainterGraphics g(painter, width(), height());
    g.SetPlain(plain);
    scene(g);
  }
};

// The widget painted the fast way and the plain way into a larger image at an offset.
std::array<QImage, 2> RenderedBothWays(SceneWidget& widget, double scale) {
  std::array<QImage, 2> images;
  for (bool plain : {false, true}) {
    QImage& image = images[plain ? 1 : 0];
    image = WhiteImage(260, 250, scale);
    widget.plain = plain;
    widget.render(&image, QPoint(37, 23));
  }
  return images;
}

}  // namespace

// A scene painted the fast way, twice (the second paint draws from what the first kept),
// and the plain way, at common and fractional device pixel ratios, on two shifted
// devices: a widget rendered into a larger image at an offset, and a canvas placed at an
// offset inside a window that is rendered whole. The device's own shift and scale, which
// the fast way maps its stamps, bands and texts through, leave the pixels those of the
// plain way: labels exactly, up to a rounding step; ovals up to antialiasing noise on
// their edges; large polygons (filled in bands) up to a few levels on their edges, in
// and out of self-crossings and valleys.
TEST(Graphics, FastWayMatchesThePlainWayOnAShiftedScaledDevice) {
  const struct {
    const char* name;
    void (*scene)(Graphics&);
    int most;
  } scenes[] = {{"busy", DrawBusyScene, 24}, {"large polygons", DrawPolygonScene, 8}, {"labels", DrawLabelsScene, 1}};
  QWidget window;
  window.resize(260, 250);
  auto* canvas = new SceneWidget;
  canvas->setParent(&window);
  canvas->setGeometry(37, 23, 200, 200);
  for (const auto& sc : scenes)
    for (bool inWindow : {false, true})
      for (double scale : {1.0, 1.1, 1.2, 1.25, 1.3, 1.5, 1.75, 2.0}) {
        SCOPED_TRACE(::testing::Message() << sc.name << (inWindow ? " on a canvas in a window" : " rendered at an offset")
                                          << " at " << scale << "x");
        canvas->scene = sc.scene;
        std::array<QImage, 3> images;  // fast, fast again, plain
        for (std::size_t i = 0; i < images.size(); ++i) {
          images[i] = WhiteImage(260, 250, scale);
          canvas->plain = i == 2;
          if (inWindow) {
            window.render(&images[i]);
          } else {
            canvas->render(&images[i], QPoint(37, 23));
          }
        }
        const QRect ink = InkBox(images[2]);
        EXPECT_NE(ink, QRect());
        for (std::size_t i = 0; i < 2; ++i) {
          SCOPED_TRACE(i == 0 ? "first paint" : "kept");
          EXPECT_LE(MaxChannelDifference(images[i], images[2]), sc.most);
          EXPECT_EQ(InkBox(images[i]), ink);
        }
      }
}

// A grid and the text shapes are kept as pictures after they are first drawn, and a
// picture serves only the very same lines or the same place within a pixel: moved by
// part of a pixel or a whole one, or with a row fewer, they are drawn anew or from the
// right picture; each time the pixels are the plain way's.
TEST(Graphics, KeptPicturesServeOnlyTheirOwnGridsAndLabels) {
  SceneWidget widget;
  widget.scene = DrawGridScene;
  widget.resize(200, 200);
  const struct {
    double shift;
    int rows;
  } grids[] = {{0, 6}, {0, 6}, {0.5, 6}, {0, 6}, {1, 6}, {1, 5}, {0.25, 6}};
  for (int scale : {1, 2}) {
    for (const auto& grid : grids) {
      SCOPED_TRACE(testing::Message() << "scale " << scale << ", shift " << grid.shift << ", rows " << grid.rows);
      gGridShift = grid.shift;
      gGridRows = grid.rows;
      const auto images = RenderedBothWays(widget, scale);
      EXPECT_NE(InkBox(images[1]), QRect());
      EXPECT_LE(MaxChannelDifference(images[0], images[1]), 1);
    }
  }
  gGridShift = 0;
  gGridRows = 6;
}

namespace {

// Six stacks of puffs side by side in one colour, so that every row of the layer they
// make holds more fully covered stretches than it keeps apart.
void DrawStacksScene(Graphics& g) {
  g.ForeColor = RGB(230, 230, 230);
  for (int i = 0; i < 40; ++i)
    for (int c = 0; c < 6; ++c) g.FillOval(4.3 + c * 32 + i * 0.13 * (c % 3), 150 - i * 0.7 - c * 3, 24 + 2 * c, 16);
}

// Curves drawn in many short wide steps, as the soundings are: a steep one in a 3-pixel
// pen and a winding one in a 2-pixel pen that crosses it, both at fractional places.
void DrawCurvesScene(Graphics& g) {
  g.ForeColor = RGB(125, 125, 255);
  g.PenWidth = 3;
  for (int i = 0; i < 400; ++i) {
    const double y0 = 190 - i * 0.45, y1 = 190 - (i + 1) * 0.45;
    g.DrawLine(60 + 30 * std::sin(y0 / 23) + 0.37, y0, 60 + 30 * std::sin(y1 / 23) + 0.37, y1);
  }
  g.ForeColor = RGB(255, 0, 255);
  g.PenWidth = 2;
  for (int i = 0; i < 300; ++i) {
    const double a0 = i * 0.021, a1 = (i + 1) * 0.021;
    g.DrawLine(100 + 80 * std::cos(a0), 100 + 60 * std::sin(a0 * 1.7), 100 + 80 * std::cos(a1), 100 + 60 * std::sin(a1 * 1.7));
  }
  g.PenWidth = 1;
}

// Texts in several faces, sizes and colours at whole and fractional places, one of them
// twice, and turned texts.
void DrawTextScene(Graphics& g) {
  g.ForeColor = RGB(255, 255, 240);
  g.FillRect(0, 0, g.Width(), g.Height());
  const struct {
    double size;
    bool bold;
    Color color;
    double x, y;
    const char* text;
  } texts[] = {{12, false, RGB(75, 75, 75), 10, 20, "1000"},
               {16, false, RGB(0, 0, 255), 20.25, 45.5, "Temperature [ºC]"},
               {18, false, RGB(255, 125, 0), 33.2278, 70.2101, "+29.1ºC"},
               {18, false, RGB(255, 0, 255), 33.2278, 95.7, "+29.1ºC"},
               {14, true, RGB(255, 0, 0), 101.613, 120.37, "Dew Point  ="},
               {12, false, RGB(75, 75, 75), 150.9, 150.01, "12 km"},
               {12, false, RGB(75, 75, 75), 150.9, 170.49, "12 km"}};
  for (const auto& t : texts) {
    g.TextSize = t.size;
    g.Bold = t.bold;
    g.ForeColor = t.color;
    g.DrawString(QString::fromUtf8(t.text), t.x, t.y);
  }
  StringShape turned;
  turned.Text = "Air Pressure [mb]";
  turned.TextSize = 16;
  turned.FillColor = RGB(75, 75, 75);
  turned.Rotation = -1.57;
  g.DrawObject(turned, 180.37, 100.5);
  turned.Rotation = 0.3;
  turned.Bold = true;
  g.DrawObject(turned, 60.8, 170.25);
}

QImage DrawnOnImage(void (*scene)(Graphics&), int scale, bool plain, QImage::Format format = QImage::Format_RGB32) {
  QImage image = WhiteImage(200, 200, scale, format);
  QPainter painter(&image);
  PainterGraphics g(painter, 200, 200);
  g.SetPlain(plain);
  scene(g);
  return image;
}

}  // namespace

// Stacked ovals of one colour, and curves of many short wide lines, each made into one
// layer of coverage, reach the image whichever way the painter lets them: onto the
// image itself, through a clip of the painter's own, and into a widget's region of two
// pieces. Each way keeps the plain way's pixels up to noise, inside the clip only.
TEST(Graphics, LayersMatchThePlainWayThroughEveryClip) {
  SceneWidget widget;
  widget.resize(200, 200);
  const QRect clipRect(30, 95, 90, 40);
  const QRegion region = QRegion(10, 90, 60, 30) + QRegion(100, 110, 80, 50);
  enum class Way { Whole, PainterClip, WidgetRegion };
  for (void (*scene)(Graphics&) : {DrawStacksScene, DrawCurvesScene})
  for (Way way : {Way::Whole, Way::PainterClip, Way::WidgetRegion}) {
    widget.scene = scene;
    for (int scale : {1, 2}) {
      SCOPED_TRACE(::testing::Message() << (scene == DrawStacksScene ? "ovals" : "curves") << ", way "
                                        << static_cast<int>(way) << " at " << scale << "x");
      std::array<QImage, 2> images;
      for (bool plain : {false, true}) {
        QImage& image = images[plain ? 1 : 0];
        image = WhiteImage(200, 200, scale);
        widget.plain = plain;
        if (way == Way::WidgetRegion) {
          // The region lands at its own place, over the white image.
          widget.render(&image, region.boundingRect().topLeft(), region, QWidget::DrawChildren);
          continue;
        }
        QPainter painter(&image);
        if (way == Way::PainterClip) painter.setClipRect(clipRect);
        PainterGraphics g(painter, 200, 200);
        g.SetPlain(plain);
        scene(g);
      }
      EXPECT_LE(MaxChannelDifference(images[0], images[1]), 24);
      const QRect ink = InkBox(images[1]);
      EXPECT_EQ(InkBox(images[0]), ink);
      EXPECT_GT(ink.width(), 40 * scale);
      const QRegion allowed = way == Way::Whole ? QRegion(0, 0, 200, 200) : way == Way::PainterClip ? QRegion(clipRect) : region;
      int outside = 0;
      for (int y = 0; y < images[0].height(); ++y)
        for (int x = 0; x < images[0].width(); ++x)
          if (images[0].pixel(x, y) != kWhite.rgb() && !allowed.contains(QPoint(x / scale, y / scale))) ++outside;
      EXPECT_EQ(outside, 0);
    }
  }
}

// Texts blended whole from kept images of their inked pixels leave the pixels the
// painter inks glyph by glyph: on the canvas' kind of image and on a widget drawn into a
// larger image at an offset the very same, the first time and when kept; on other kinds
// of image within a rounding step.
TEST(Graphics, KeptTextsInkThePixelsOfThePlainWay) {
  SceneWidget widget;
  widget.scene = DrawTextScene;
  widget.resize(200, 200);
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    const QImage plain = DrawnOnImage(DrawTextScene, scale, true);
    const QImage first = DrawnOnImage(DrawTextScene, scale, false);
    const QImage kept = DrawnOnImage(DrawTextScene, scale, false);
    EXPECT_NE(InkBox(plain, QColor(255, 255, 240)), QRect());
    EXPECT_EQ(first, kept);
    EXPECT_EQ(plain, first);
    const auto onWidget = RenderedBothWays(widget, scale);
    EXPECT_EQ(onWidget[0], onWidget[1]);
    // Other kinds of image: the painter's own ways of blending round a little otherwise.
    for (QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888}) {
      SCOPED_TRACE(format);
      EXPECT_LE(MaxChannelDifference(DrawnOnImage(DrawTextScene, scale, true, format),
                                     DrawnOnImage(DrawTextScene, scale, false, format)),
                2);
    }
  }
}

namespace {

// An oval and a run of lines in one pen, which the fast way holds back to draw together,
// in either order.
void DrawOvalThenLines(Graphics& g) {
  g.ForeColor = RGB(0, 0, 255);
  g.FillOval(20, 20, 40, 30);
  g.ForeColor = RGB(255, 0, 0);
  g.PenWidth = 2;
  for (int i = 0; i < 10; ++i) g.DrawLine(5 + i * 9, 60, 12 + i * 9, 90);
}

void DrawLinesThenOval(Graphics& g) {
  g.ForeColor = RGB(255, 0, 0);
  g.PenWidth = 2;
  for (int i = 0; i < 10; ++i) g.DrawLine(5 + i * 9, 60, 12 + i * 9, 90);
  g.ForeColor = RGB(0, 0, 255);
  g.FillOval(20, 20, 40, 30);
}

}  // namespace

// End() draws what the surface holds back, whether it draws with a painter of its own or
// through one it was handed that stays active after it.
TEST(Graphics, EndDrawsWhatWaitsOnEitherKindOfPainter) {
  for (void (*scene)(Graphics&) : {DrawOvalThenLines, DrawLinesThenOval})
    for (bool borrowed : {true, false}) {
      SCOPED_TRACE(::testing::Message() << (scene == DrawOvalThenLines ? "oval first" : "lines first")
                                        << (borrowed ? ", borrowed painter" : ", own painter"));
      std::array<QImage, 2> images;
      for (bool plain : {false, true}) {
        QImage& image = images[plain ? 1 : 0];
        image = WhiteImage(100, 100, 1);
        if (borrowed) {
          QPainter painter(&image);
          PainterGraphics g(painter, 100, 100);
          g.SetPlain(plain);
          scene(g);
          g.End();
          painter.end();  // before the surface goes: only End() drew what waited
        } else {
          PainterGraphics g(image);
          g.SetPlain(plain);
          scene(g);
          g.End();  // the image is read while the surface lives on
        }
      }
      const QRect ink = InkBox(images[1]);
      EXPECT_TRUE(ink.contains(QRect(21, 21, 38, 68))) << "the oval above, the lines below";
      EXPECT_EQ(InkBox(images[0]), ink);
      EXPECT_LE(MaxChannelDifference(images[0], images[1]), 24);
    }
}

// A picture being recorded has no size until something is drawn on it, and the surface
// with a painter of its own records onto it all the same, as a painter handed to it
// would.
TEST(Graphics, ARecordedPictureGetsTheDrawing) {
  const auto replayed = [](const QPicture& picture) {
    QImage image = WhiteImage(200, 200, 1);
    QPainter painter(&image);
    painter.drawPicture(0, 0, picture);
    painter.end();
    return image;
  };
  QPicture own;
  {
    PainterGraphics g(own);
    DrawBusyScene(g);
    g.End();
  }
  QPicture handed;
  {
    QPainter painter(&handed);
    PainterGraphics g(painter, 200, 200);
    DrawBusyScene(g);
    g.End();
  }
  EXPECT_GT(own.size(), 0u);
  const QImage image = replayed(own);
  EXPECT_NE(InkBox(image), QRect());
  EXPECT_EQ(image, replayed(handed));
}
