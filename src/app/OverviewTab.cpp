/*
 * Draws the Overview tab's text straight onto a canvas's graphics. DrawOverview sets up the font,
 * fills the background through FillWhiteBackground, and draws nothing more unless the chosen view
 * is 0. The Overview canvas's Paint handler reads the hidden popup's index and calls it, and the
 * popup's Change handler makes the canvas repaint. Every position comes from the surface's current
 * size, so the column follows window resizes.
 */
#include "app/OverviewTab.h"

#include <QString>

#include "app/Orsolan.h"
#include "app/WhiteBackground.h"

namespace orsolan {

namespace {

// Drawn one array entry per line, 30 pixels apart, so each entry must fit the 940-pixel column on
// its own.
constexpr const char* kIntroduction[] = {
    "Earth's atmosphere is a mixture of gases that helps regulate global temperature, creates the water cycle",
    "(so it is involved in all of Earth's matter cycles), and makes life possible through a variety of complex",
    "processes. Click the 'Quandrel' icon to review summaries of big ideas and answers to challenges.",
    "The Quandrel team's support materials hold readings, activities and teaching notes for every tab.",
};

// One tab's entry: a bold heading, then its summary on the next line, indented.
struct Topic {
  const char* heading;
  const char* summary;
};

constexpr Topic kTopics[] = {
    {"Vertical Atmosphere",
     "- Explore the seasonal and latitudinal differences of Earth's atmosphere above the ground."},
    {"Ideal Gas Law", "- The fundamental physics and chemistry that creates Earth's weather."},
    {"Cloud Basics",
     "- Explore conditions where rising air creates clouds and sinking air creates clear skies."},
    {"Buoyancy",
     "- One way to create clouds is to heat the surface air so it rises - but how high will it go?."},
    {"Moutains", "- Air can't go through mountains, so wind pushes it up and over the mountain."},
    {"Convergence", "- Wind pushing air into a region makes it rise or sink."},
};

// Spacing between the lines of one block; `gap`, worked out per paint, separates the blocks.
constexpr double kLineGap = 30;

}  // namespace

void DrawOverview(Graphics& g, bool whiteBackground, int view) {
  FillWhiteBackground(g, whiteBackground);
  g.TextSize = 24;
  g.TextFont = QStringLiteral("Helvetica");
  g.ForeColor = RGB(0, 0, 0);
  g.Bold = true;
  // The font and colour are set and the background is filled before this return, so any other view
  // still gets a blank or white surface.
  if (view != 0) return;

  const double w = g.Width();
  const double h = g.Height();
  // Short surfaces tighten the blocks: a 500-pixel-high surface gives 40 - (600 - 500) / 10 = 30.
  const double gap = h < 600 ? 40 - (600 - h) / 10 : 40;
  // Puts the 940-pixel column in the centre: a 1024-wide surface gives x = 512 - 470 = 42.
  const double x = w / 2 - 470;
  double y = h / 20;

  g.DrawString(QStringLiteral("Orsolan"), x, y);
  g.Bold = false;
  g.TextSize = 20;
  y += gap;
  for (const char* line : kIntroduction) {
    g.DrawString(QString::fromUtf8(line), x, y);
    y += kLineGap;
  }
  // The loop left y one line below the last introduction line; this step brings it back up, so the
  // first heading sits `gap` below that line.
  y -= kLineGap;
  for (const Topic& topic : kTopics) {
    g.Bold = true;
    y += gap;
    g.DrawString(QString::fromUtf8(topic.heading), x, y);
    g.Bold = false;
    y += kLineGap;
    g.DrawString(QString::fromUtf8(topic.summary), x + 20, y);
  }
}

void Orsolan::IntroductionCanvas_Paint(Canvas&, Graphics& g) {
  const int view = IntroductionPopupMenu()->ListIndex();
  // The label is emptied only for the text view, which this canvas draws itself.
  if (view == 0) OverviewLabel()->SetText(QString());
  DrawOverview(g, WhiteBackground, view);
}

// Repaints the canvas so that its Paint handler draws the newly chosen view.
void Orsolan::IntroductionPopupMenu_Change(PopupMenu&) { IntroductionCanvas()->Refresh(true); }

}  // namespace orsolan
