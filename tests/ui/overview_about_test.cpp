// The Overview and About drawings on the recording surface, their handlers and the
// maker picture.
#include <gtest/gtest.h>

#include <vector>

#include "app/AboutTab.h"
#include "app/MakerPicture.h"
#include "app/Orsolan.h"
#include "app/OverviewTab.h"
#include "platform/RecordingGraphics.h"
#include "support/FreshWindow.h"
#include "support/QtPrinters.h"

namespace orsolan {
namespace {

using testing::FreshOrsolan;

// One DrawString call's position and weight.
struct Placed {
  double x, y;
  bool bold;
};

// Keeps the DrawString calls in drawing order, reading Args[0] as x and Args[1] as y.
std::vector<Placed> Texts(const RecordingGraphics& g) {
  std::vector<Placed> out;
  for (const DrawCall& c : g.Calls("DrawString")) out.push_back({c.Args[0], c.Args[1], c.Bold});
  return out;
}

TEST(Overview, LaysOutFromTheCanvasHeight) {
  struct Case {
    double width, height;
    double titleY;
    std::vector<double> headingY, summaryY;
  };
  const Case cases[] = {
      {980, 600, 30, {200, 270, 340, 410, 480, 550}, {230, 300, 370, 440, 510, 580}},
      {980, 544, 27.2, {186, 250.4, 314.8, 379.2, 443.6, 508}, {216, 280.4, 344.8, 409.2, 473.6, 538}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    RecordingGraphics g(c.width, c.height);
    DrawOverview(g, false, 0);
    const auto texts = Texts(g);
    // The 17 strings are the title, four opening lines and six heading-summary pairs.
    ASSERT_EQ(texts.size(), 1u + 4 + 12);
    EXPECT_EQ(texts[0].x, 20);
    EXPECT_DOUBLE_EQ(texts[0].y, c.titleY);
    EXPECT_TRUE(texts[0].bold);
    EXPECT_EQ(g.Calls("DrawString")[0].TextSize, 24);
    EXPECT_EQ(g.Strings()[0], QStringLiteral("Orsolan"));
    // Between the title and the first line the gap is 40 at height 600 and 34.4 below it, as at
    // 544.
    const double gap = c.height < 600 ? 34.4 : 40;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(texts[1 + i].x, 20);
      EXPECT_NEAR(texts[1 + i].y, c.titleY + gap + 30 * i, 1e-9);
      EXPECT_FALSE(texts[1 + i].bold);
    }
    for (int t = 0; t < 6; ++t) {
      const Placed& heading = texts[5 + 2 * t];
      const Placed& summary = texts[6 + 2 * t];
      EXPECT_EQ(heading.x, 20);
      EXPECT_NEAR(heading.y, c.headingY[t], 1e-9);
      EXPECT_TRUE(heading.bold);
      EXPECT_EQ(summary.x, 40);
      EXPECT_NEAR(summary.y, c.summaryY[t], 1e-9);
      EXPECT_FALSE(summary.bold);
    }
    for (const DrawCall& call : g.Calls("DrawString")) {
      EXPECT_EQ(call.ForeColor, RGB(0, 0, 0));
      EXPECT_EQ(call.TextFont, QStringLiteral("Helvetica"));
    }
    // Index 13 is the fifth heading, spelled as drawn.
    EXPECT_EQ(g.Strings()[13], QStringLiteral("Moutains"));
    // Without the white flag nothing fills the background.
    EXPECT_TRUE(g.Calls("FillRect").empty());
  }
  // A wider canvas moves the column right by half the extra width.
  RecordingGraphics wide(1180, 600);
  DrawOverview(wide, false, 0);
  // 1180 is 200 wider than 980, so x = 20 + 200 / 2 = 120.
  EXPECT_EQ(Texts(wide)[0].x, 120);
}

// With the white flag the first call fills the whole 980 x 600 canvas in white. View index 1
// records no calls at all.
TEST(Overview, WhiteBackgroundFirstAndOtherViewsWithoutText) {
  RecordingGraphics g(980, 600);
  DrawOverview(g, true, 0);
  ASSERT_FALSE(g.Calls().empty());
  const DrawCall& first = g.Calls().front();
  EXPECT_EQ(first.Op, QStringLiteral("FillRect"));
  EXPECT_EQ(first.Args, (std::vector<double>{0, 0, 980, 600}));
  EXPECT_EQ(first.ForeColor, RGB(255, 255, 255));

  RecordingGraphics other(980, 600);
  DrawOverview(other, false, 1);
  EXPECT_TRUE(other.Calls().empty());
}

// Painting through the window's handler empties the label and draws the 17 strings. Setting
// WhiteBackground makes the same handler start with a fill, so the handler follows the window's
// flag.
TEST(Overview, PaintLeavesTheLabelEmpty) {
  Orsolan& w = FreshOrsolan();
  w.OverviewLabel()->SetText(QStringLiteral("stale"));
  RecordingGraphics g(980, 600);
  w.IntroductionCanvas_Paint(*w.IntroductionCanvas(), g);
  EXPECT_TRUE(w.OverviewLabel()->Text().isEmpty());
  EXPECT_EQ(g.Strings().size(), 17u);
  w.WhiteBackground = true;
  g.Clear();
  w.IntroductionCanvas_Paint(*w.IntroductionCanvas(), g);
  EXPECT_EQ(g.Calls().front().Op, QStringLiteral("FillRect"));
}

// About lines start at height / 20 (690 gives 34.5, 580 gives 29). At 690 the steps are 30 or 50;
// at 580 the 50 steps shrink to 48 while the 30 steps stay. The picture is drawn at x 252 and 150
// x 50, at y 524.5 or 507.
TEST(About, LaysOutFromTheCanvasHeight) {
  struct Case {
    double height;
    std::vector<double> lineY;
    double pictureY;
  };
  const Case cases[] = {
      {690,
       {34.5, 84.5, 114.5, 144.5, 174.5, 224.5, 254.5, 284.5, 314.5, 344.5, 394.5, 444.5, 474.5, 524.5, 554.5, 604.5},
       524.5},
      {580, {29, 77, 107, 137, 167, 215, 245, 275, 305, 335, 383, 431, 461, 509, 539, 587}, 507},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    RecordingGraphics g(984, c.height);
    DrawAbout(g, false, Quandrelsmall());
    const auto texts = Texts(g);
    ASSERT_EQ(texts.size(), 16u);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].x, 22);
      EXPECT_NEAR(texts[i].y, c.lineY[i], 1e-9) << "line " << i + 1;
      EXPECT_FALSE(texts[i].bold);
    }
    for (const DrawCall& call : g.Calls("DrawString")) {
      EXPECT_EQ(call.ForeColor, RGB(0, 0, 0));
      EXPECT_EQ(call.TextSize, 20);
      EXPECT_EQ(call.TextFont, QStringLiteral("Helvetica"));
    }
    const auto pictures = g.Calls("DrawPicture");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].Args, (std::vector<double>{252, c.pictureY, 150, 50}));
    EXPECT_FALSE(pictures[0].Image.IsNull());
  }
}

// The first call always fills the full canvas: white with the flag, otherwise (245, 245, 200). A
// null Picture adds no picture, yet all 16 lines are still drawn. The window's paint handler
// passes WhiteBackground through the same way.
TEST(About, AlwaysFillsItsBackground) {
  for (bool white : {false, true}) {
    RecordingGraphics g(984, 690);
    DrawAbout(g, white, Picture());  // a missing picture draws nothing and fails nothing
    const DrawCall& first = g.Calls().front();
    EXPECT_EQ(first.Op, QStringLiteral("FillRect"));
    EXPECT_EQ(first.Args, (std::vector<double>{0, 0, 984, 690}));
    EXPECT_EQ(first.ForeColor, white ? RGB(255, 255, 255) : RGB(245, 245, 200));
    EXPECT_EQ(g.Strings().size(), 16u);
  }
  Orsolan& w = FreshOrsolan();
  w.WhiteBackground = true;
  RecordingGraphics g(984, 690);
  w.AboutCanvas_Paint(*w.AboutCanvas(), g);
  EXPECT_EQ(g.Calls().front().ForeColor, RGB(255, 255, 255));
}

// Quandrelsmall returns one object on every call. Equal cache keys show that both icons' backdrops
// share that image's data.
TEST(MakerPicture, OpenedOnceAndSharedByTheIcons) {
  const Picture& first = Quandrelsmall();
  ASSERT_FALSE(first.IsNull());
  EXPECT_EQ(&Quandrelsmall(), &first);
  EXPECT_EQ(first.Image().cacheKey(), Quandrelsmall().Image().cacheKey());
  Orsolan& w = FreshOrsolan();
  EXPECT_EQ(w.QuandrelCanvas0()->Backdrop().Image().cacheKey(), first.Image().cacheKey());
  EXPECT_EQ(w.QuandrelCanvasF()->Backdrop().Image().cacheKey(), first.Image().cacheKey());
  // The picture fits the 150 x 55 icon it is the backdrop of.
  EXPECT_LE(first.Width(), 150);
  EXPECT_LE(first.Height(), 55);
}

}  // namespace
}  // namespace orsolan
