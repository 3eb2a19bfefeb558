/*
 * Draws the About page by filling the surface, writing a fixed list of lines from the top, each
 * set below the last by a line gap or a wider paragraph gap, and placing the maker picture just
 * above the last line. The window's About canvas paints through DrawAbout with the window's
 * background switch and the cached maker picture.
 */
#include "app/AboutTab.h"

#include <QString>

#include "app/MakerPicture.h"
#include "app/Orsolan.h"

namespace orsolan {

namespace {

// A line of text and whether it opens a paragraph (a wider gap above it).
struct Line {
  // When true, paragraphGap is added above the line instead of kLineGap. The first line ignores
  // it.
  bool paragraph;
  const char* text;
};

// Drawn in this order. The picture's place follows from where the last line lands, so adding or
// removing a line moves the picture too.
constexpr Line kLines[] = {
    {false, "The Orsolan software explores the response of Earth's gases to heating. "},
    {true, "Created by rising air, clouds affect Earth's energy budget, both helping cool and warm the planet."},
    {false, "Precipitation directly impacts Earth's energy budget through latent heat, and indirectly through supporting"},
    {false, "life on land.  This software builds on 'Lumetra', 'Solvessa' and"},
    {false, "'Dunmarrow' software and activities."},
    {true, "Quandrel provides educational experiences, called arcs, with the depth"},
    {false, "of a semester-long course but you pick the path through the material.  Decide what you want and need"},
    {false, "to explore, how deeply, and when.  Work by yourself or in teams to explore a variety of activities: "},
    {false, "reading, inexpensive experiments, data analysis, challenges, software simulations, games, and "},
    {false, "self-graded assessments. Let your questions drive your learning."},
    {true, "If you have suggestions to improve this software, please send them to the Quandrel team."},
    {true, "This software is free to use for learning and teaching, at school and at home. "},
    {false, "Share it freely.  Please do not sell it."},
    {true, "Happy exploring,"},
    {false, "The Quandrel team"},
    {true, "Copyright the Quandrel team. Free for educational use."},
};

// The step between lines of one paragraph. Unlike the paragraph gap, it does not shrink on short
// surfaces.
constexpr double kLineGap = 30;

}  // namespace

void DrawAbout(Graphics& g, bool whiteBackground, const Picture& maker) {
  const double w = g.Width();
  const double h = g.Height();
  // Paragraph gaps shrink on short surfaces: at h = 500 the gap is 50 - 100 / 10 = 40, and from h
  // = 600 up it stays 50.
  const double paragraphGap = h < 600 ? 50 - (600 - h) / 10 : 50;

  g.ForeColor = whiteBackground ? RGB(255, 255, 255) : RGB(245, 245, 200);
  g.FillRect(0, 0, w, h);
  g.ForeColor = RGB(0, 0, 0);
  g.TextSize = 20;
  g.TextFont = QStringLiteral("Helvetica");

  // Every line starts 470 to the left of the centre, so at w = 1024 each line starts at x = 42.
  const double x = w / 2 - 470;
  double y = h / 20;
  bool first = true;
  for (const Line& line : kLines) {
    // The first line gets no gap, so it stays at h / 20 whatever its flag.
    if (!first) y += line.paragraph ? paragraphGap : kLineGap;
    first = false;
    g.DrawString(QString::fromUtf8(line.text), x, y);
  }
  // With 6 paragraph gaps and 9 line gaps, at h = 756 the last line is at 37.8 + 300 + 270 =
  // 607.8, so the 150 x 50 picture spans y 527.8 to 577.8.
  g.DrawPicture(maker, x + 230, y - 80, 150, 50);
}

// The switch is read on every paint, so refreshing the canvas after a toggle redraws with the
// other fill.
void Orsolan::AboutCanvas_Paint(Canvas&, Graphics& g) {
  DrawAbout(g, WhiteBackground, Quandrelsmall());
}

}  // namespace orsolan
