// The Buoyancy tab's handlers: the sounding and view popups, the surface sliders'
// read-outs and dew-point rule, and saving its diagram.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Orsolan.h"
#include "content/TeachingContent.h"
#include "export/DiagramExport.h"
#include "platform/RecordingGraphics.h"
#include "platform/Text.h"
#include "support/FreshWindow.h"
#include "support/QtPrinters.h"
#include "tabs/buoyancy/BuoyancyTab.h"

namespace orsolan {
namespace {

using testing::FreshOrsolan;

constexpr int kBuoyancyTab = 4;

Orsolan& AtBuoyancy() {
  Orsolan& w = FreshOrsolan();
  w.NavigationTabPanel()->SetValue(kBuoyancyTab);
  return w;
}

QString Introduction() { return WithLineBreaks(content::IntroductionBlock(content::Tab::Buoyancy)); }

TEST(BuoyancyEvents, SoundingPopupSetsTheSurfaceSliders) {
  struct Case { int item; Integer t; QString tLabel; Integer td; QString tdLabel; Integer surface; };
  Orsolan& w = AtBuoyancy();
  for (const Case& k : {Case{1, 565, "26.5ºC", 512, "21.2ºC", 1013}, Case{2, 510, "21.0ºC", 462, "16.2ºC", 1013},
                        Case{3, 290, "-1.0ºC", 254, "-4.6ºC", 1018}, Case{4, 440, "14.0ºC", 394, "9.4ºC", 1010},
                        Case{5, 140, "-16.0ºC", 113, "-18.7ºC", 1013}, Case{6, -65, "-36.5ºC", -108, "-40.8ºC", 970},
                        Case{0, 450, "15.0ºC", 333, "3.3ºC", 1013}}) {
    SCOPED_TRACE(k.item);
    w.AtmProfilePopupMenuD()->SetListIndex(k.item);
    EXPECT_EQ(w.SfcTempScrollBarD()->Value(), k.t);
    EXPECT_EQ(w.SfcTdScrollBarD()->Value(), k.td);
    EXPECT_EQ(w.SfcTempOutLabelD()->Text(), k.tLabel);
    EXPECT_EQ(w.SfcTdOutLabelD()->Text(), k.tdLabel);
    EXPECT_EQ(w.iSfcP, k.surface);
    EXPECT_DOUBLE_EQ(w.pT(k.surface), k.t / 10.0 - 30);
    EXPECT_DOUBLE_EQ(w.pTd(k.surface), k.td / 10.0 - 30);
  }
}

// At the surface values of soundings 1 to 6 the surface parcel is a little denser than
// the air around it: its buoyancy reads with its minus sign, over the text saying it
// stays at the surface. "Central Canada Winter" starts at its own -40.8 ºC dew point, so
// the parcel is the surrounding air itself: no buoyancy, and it stays too.
TEST(BuoyancyEvents, EachSoundingOpensWithAParcelThatStaysAtTheSurface) {
  Orsolan& w = AtBuoyancy();
  for (int item = 0; item < 7; ++item) {
    SCOPED_TRACE(item);
    w.AtmProfilePopupMenuD()->SetListIndex(item);
    RecordingGraphics g(717, 687);
    DrawBuoyancyTab(w, g);
    const double buoyancy = w.pB(w.iSfcP);
    if (item < 6) {
      ASSERT_LT(buoyancy, 0);
    } else {
      ASSERT_EQ(buoyancy, 0);
    }
    const auto strings = g.Strings();
    const auto row = std::find_if(strings.begin(), strings.end(), [](const QString& text) {
      return text.startsWith(" Surface Parcel's Buoyancy = ");
    });
    ASSERT_NE(row, strings.end());
    EXPECT_EQ(*row, QString(" Surface Parcel's Buoyancy = %1.00 m/s^2").arg(buoyancy < 0 ? '-' : '+'));
    EXPECT_NE(std::find(strings.begin(), strings.end(), "Since the surface air parcel is denser than"),
              strings.end());
  }
  // The opening state of the tab.
  w.AtmProfilePopupMenuD()->SetListIndex(0);
  RecordingGraphics g(717, 687);
  DrawBuoyancyTab(w, g);
  const auto strings = g.Strings();
  EXPECT_NE(std::find(strings.begin(), strings.end(), " Surface Parcel's Buoyancy = -.00 m/s^2"), strings.end());
}

// Sliders already at the new sounding's surface values change nothing, yet the parcel
// starts from the new sounding's surface pressure.
TEST(BuoyancyEvents, SoundingPopupRecomputesWhenTheSlidersStay) {
  Orsolan& w = AtBuoyancy();
  w.SfcTempScrollBarD()->SetValue(290);
  w.SfcTdScrollBarD()->SetValue(254);
  ASSERT_EQ(w.pT(1018), 0);
  w.AtmProfilePopupMenuD()->SetListIndex(3);  // "Mid-Latitude Winter", 1018 mb
  EXPECT_DOUBLE_EQ(w.pT(1018), -1.0);
  EXPECT_DOUBLE_EQ(w.pTd(1018), -4.6);
  EXPECT_DOUBLE_EQ(w.pB(1018), w.gravity * (w.eD(1018) - w.pD(1018)) / w.pD(1018));
}

TEST(BuoyancyEvents, SoundingPopupBringsBackTheIntroduction) {
  Orsolan& w = AtBuoyancy();
  w.ChallengesPopupMenuD()->SetListIndex(2);
  ASSERT_NE(w.ChallengeTextAreaD()->Text(), Introduction());
  w.AtmProfilePopupMenuD()->SetListIndex(1);
  EXPECT_EQ(w.ChallengesPopupMenuD()->ListIndex(), 0);
  EXPECT_EQ(w.ChallengeTextAreaD()->Text(), Introduction());

  w.ChallengeTextAreaD()->SetText("typed");  // at item 0 already: the text is rebuilt
  w.AtmProfilePopupMenuD()->SetListIndex(0);
  EXPECT_EQ(w.ChallengeTextAreaD()->Text(), Introduction());
}

TEST(BuoyancyEvents, SteppingOnePastTheOtherSliderMovesBoth) {
  Orsolan& w = AtBuoyancy();
  ScrollBar& t = *w.SfcTempScrollBarD();
  ScrollBar& td = *w.SfcTdScrollBarD();
  t.SetValue(400);
  td.SetValue(400);
  t.SetValue(399);
  EXPECT_EQ(td.Value(), 399);
  EXPECT_EQ(w.SfcTempOutLabelD()->Text(), "9.9ºC");
  EXPECT_EQ(w.SfcTdOutLabelD()->Text(), "9.9ºC");
  EXPECT_DOUBLE_EQ(w.pT(1013), 9.9);
  EXPECT_DOUBLE_EQ(w.pTd(1013), 9.9);

  td.SetValue(400);
  EXPECT_EQ(t.Value(), 400);
  EXPECT_DOUBLE_EQ(w.pT(1013), 10);
  EXPECT_DOUBLE_EQ(w.pTd(1013), 10);

  t.SetValue(600);
  EXPECT_EQ(w.SfcTempOutLabelD()->Text(), "30.0ºC");
  td.SetValue(0);
  EXPECT_EQ(w.SfcTdOutLabelD()->Text(), "-30.0ºC");
}

TEST(BuoyancyEvents, ViewPopupAdaptsTheProfileBox) {
  Orsolan& w = AtBuoyancy();
  CheckBox& profile = *w.ShowAtmProfileCheckBoxD();
  CheckBox& isobars = *w.ShowIsobarsCheckBoxD();
  PopupMenu& view = *w.VariablesPopupMenuD();

  view.SetListIndex(1);
  EXPECT_EQ(profile.Caption(), "Density Profile");
  EXPECT_TRUE(profile.Value());
  view.SetListIndex(0);
  EXPECT_EQ(profile.Caption(), "Temperature Profile");
  EXPECT_TRUE(profile.Value());
  EXPECT_TRUE(profile.Visible());

  isobars.SetValue(true);
  view.SetListIndex(2);
  EXPECT_FALSE(profile.Visible());
  EXPECT_TRUE(profile.Value());
  EXPECT_FALSE(isobars.Value());
  isobars.SetValue(true);  // the user may tick it again in this view
  w.ChallengeTextAreaD()->SetText("typed");
  view.SetListIndex(0);
  EXPECT_TRUE(isobars.Value());
  EXPECT_TRUE(profile.Visible());
  EXPECT_EQ(w.ChallengeTextAreaD()->Text(), Introduction());
}

TEST(BuoyancyEvents, SavedDiagramIsTheTabsDrawing) {
  Orsolan& w = AtBuoyancy();
  const DiagramTable t = ExportableDiagrams(w);
  ASSERT_TRUE(t[kBuoyancyTab].draw);
  EXPECT_EQ(t[kBuoyancyTab].background, kWindowBackground);
  RecordingGraphics g(800, 700);
  w.iSfcP = 0;
  t[kBuoyancyTab].draw(g);
  EXPECT_EQ(w.iSfcP, 1013);
  const auto strings = g.Strings();
  EXPECT_NE(std::find(strings.begin(), strings.end(), "Ascent of Surface Air"), strings.end());
  EXPECT_EQ(g.Calls("DrawLine")[1].Args, (std::vector<double>{80, 581, 400, 581}));
}

}  // namespace
}  // namespace orsolan
