// Tab navigation and the Buoyancy tab's surface sliders.
#include <gtest/gtest.h>

#include <vector>

#include "app/Orsolan.h"
#include "support/FreshWindow.h"
#include "support/QtPrinters.h"

namespace orsolan {
namespace {

using testing::FreshOrsolan;

enum Tab { kOverview, kVertical, kGasLaw, kCloud, kBuoyancy, kMountains, kConvergence, kAbout };

void Select(Orsolan& w, int tab) {
  w.NavigationTabPanel()->SetValue(tab);
  ASSERT_EQ(w.NavigationTabPanel()->Value(), tab);
}

// The parcel and buoyancy profile over the Buoyancy ascent's levels.
struct BuoyancyState {
  std::vector<double> t, td, b;
  friend bool operator==(const BuoyancyState&, const BuoyancyState&) = default;
};

BuoyancyState Snapshot(Orsolan& w) {
  BuoyancyState s;
  for (int i = 59; i <= 1013; ++i) {
    s.t.push_back(w.pT(i));
    s.td.push_back(w.pTd(i));
    s.b.push_back(w.pB(i));
  }
  return s;
}

TEST(Navigation, OverviewAndAboutComputeNothing) {
  Orsolan& w = FreshOrsolan();
  for (int tab : {kAbout, kOverview}) {
    Select(w, tab);
    for (int i = 0; i <= 1020; ++i) ASSERT_EQ(w.pT(i), 0) << i;
    EXPECT_EQ(w.SfcTempScrollBarD()->Value(), 451);
  }
}

// Both tabs share the parcel arrays: each recomputes from its own sliders.
TEST(Navigation, IdealGasLawAndCloudBasicsRecomputeFromTheirOwnSliders) {
  Orsolan& w = FreshOrsolan();
  Select(w, kGasLaw);
  const double gasLawTd = w.CalculateDewpointTemperature(1013, 622.0049440002209 * 1.0 / 99.0, 10);
  EXPECT_DOUBLE_EQ(w.pT(1013), 10);
  EXPECT_DOUBLE_EQ(w.pTd(1013), gasLawTd);
  EXPECT_GT(w.pT(198), -100);  // the ascent reached the top level

  Select(w, kCloud);
  EXPECT_DOUBLE_EQ(w.pT(1013), 20);
  EXPECT_DOUBLE_EQ(w.pTd(1013), 10);

  w.SfcTempScrollBarB()->SetValue(250);  // its handler is the tab's; the tab change reads the slider
  Select(w, kGasLaw);
  EXPECT_DOUBLE_EQ(w.pT(1013), 25);
}

// Coming back to Buoyancy after another tab overwrote the parcel recomputes it even
// though the sliders already hold the sounding's values.
TEST(Navigation, ReturningToBuoyancyRecomputesItsParcel) {
  Orsolan& w = FreshOrsolan();
  Select(w, kBuoyancy);
  EXPECT_EQ(w.SfcTempScrollBarD()->Value(), 450);
  EXPECT_EQ(w.SfcTdScrollBarD()->Value(), 333);
  const BuoyancyState fresh = Snapshot(w);
  EXPECT_DOUBLE_EQ(w.pT(1013), 15.0);

  Select(w, kCloud);
  ASSERT_NE(Snapshot(w), fresh);
  Select(w, kBuoyancy);
  EXPECT_EQ(Snapshot(w), fresh);
}

TEST(Navigation, BuoyancyStartsAtTheSoundingsOwnSurfaceValues) {
  // Surface temperature and dew point on the sliders' scale, soundings 1 to 7.
  const int temperature[] = {450, 565, 510, 290, 440, 140, -65};
  const int dewPoint[] = {333, 512, 462, 254, 394, 113, -108};
  Orsolan& w = FreshOrsolan();
  for (int k = 1; k <= 7; ++k) {
    SCOPED_TRACE(k);
    Select(w, kOverview);
    w.AtmProfilePopupMenuD()->SetListIndex(k - 1);
    Select(w, kBuoyancy);
    const int td = dewPoint[k - 1];
    EXPECT_EQ(w.SfcTempScrollBarD()->Value(), temperature[k - 1]);
    EXPECT_EQ(w.SfcTdScrollBarD()->Value(), td);
    const Integer surface = Trunc(w.atmVariable(k, 1, 1));
    EXPECT_DOUBLE_EQ(w.pT(surface), temperature[k - 1] / 10.0 - 30);
    EXPECT_DOUBLE_EQ(w.pTd(surface), td / 10.0 - 30);
  }
  // "Central Canada Winter": -36.5 ºC and its own -40.8 ºC, below the old range's 0
  // (-30 ºC); (-40.8 + 30) x 10 lies a hair above -108 in binary and still gives -108.
  EXPECT_EQ(w.SfcTdScrollBarD()->Value(), -108);
  EXPECT_EQ(w.SfcTempOutLabelD()->Text(), QStringLiteral("-36.5ºC"));
  EXPECT_EQ(w.SfcTdOutLabelD()->Text(), QStringLiteral("-40.8ºC"));
}

// The dew-point rule between the two Buoyancy sliders, and the read-outs.
TEST(BuoyancySliders, KeepTheDewPointAtOrBelowTheTemperature) {
  Orsolan& w = FreshOrsolan();
  Select(w, kBuoyancy);
  w.SfcTempScrollBarD()->SetValue(310);  // below the dew point 333: the dew point follows
  EXPECT_EQ(w.SfcTdScrollBarD()->Value(), 310);
  EXPECT_EQ(w.SfcTempOutLabelD()->Text(), QStringLiteral("1.0ºC"));
  EXPECT_EQ(w.SfcTdOutLabelD()->Text(), QStringLiteral("1.0ºC"));
  EXPECT_DOUBLE_EQ(w.pTd(1013), 1);

  w.SfcTdScrollBarD()->SetValue(320);  // above the temperature: the temperature follows
  EXPECT_EQ(w.SfcTempScrollBarD()->Value(), 320);
  EXPECT_DOUBLE_EQ(w.pT(1013), 2);
  EXPECT_DOUBLE_EQ(w.pTd(1013), 2);

  w.SfcTdScrollBarD()->SetValue(-120);
  EXPECT_EQ(w.SfcTdOutLabelD()->Text(), QStringLiteral("-42.0ºC"));
  EXPECT_DOUBLE_EQ(w.pTd(1013), -42);
  EXPECT_DOUBLE_EQ(w.pT(1013), 2);
}

}  // namespace
}  // namespace orsolan
