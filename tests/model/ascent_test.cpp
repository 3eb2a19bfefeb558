#include "ModelFixture.h"

namespace orsolan::test {
namespace {

class Ascent : public OpenedModel {
 protected:
  static constexpr double kMark = -999;

  using Array = AtmosphereModel::PressureArray AtmosphereModel::*;
  static constexpr Array kParcelArrays[] = {&AtmosphereModel::pT,  &AtmosphereModel::pTd,   &AtmosphereModel::pTv,
                                            &AtmosphereModel::pW,  &AtmosphereModel::pE,    &AtmosphereModel::pZ,
                                            &AtmosphereModel::pTdry, &AtmosphereModel::pRH, &AtmosphereModel::pD};

  void MarkParcelCells() {
    for (const Array a : kParcelArrays)
      for (Integer i = 0; i <= AtmosphereModel::kTopCell; ++i) (m.*a)(i) = kMark;
  }
  bool Marked(Integer i) {
    for (const Array a : kParcelArrays)
      if ((m.*a)(i) != kMark) return false;
    return true;
  }
  // Whether the parcel cell i of two models holds the same value (NaN equal to NaN).
  static bool SameParcelCell(const AtmosphereModel& x, const AtmosphereModel& y, Array a, Integer i) {
    return SameCells({(x.*a)(i)}, {(y.*a)(i)});
  }
  std::vector<std::string> messages;
  void SetUp() override {
    OpenedModel::SetUp();
    m.MsgBox = [this](const std::string& text) { messages.push_back(text); };
  }
};

TEST_F(Ascent, DryAdiabatAndHeightsWithoutDewPoint) {
  m.CalculateParcelAscent(1013, 20, 10, 198);  // leaves a condensation level to keep
  const Integer lcl = m.iLCL;
  MarkParcelCells();
  m.CalculateParcelAscent(1013, 20, kNaN, 198);
  EXPECT_EQ(m.iLCL, lcl);
  EXPECT_EQ(m.pLCL, static_cast<double>(lcl));
  for (Integer i = 198; i <= 1013; ++i) {
    ASSERT_EQ(m.pW(i), 0) << i;
    ASSERT_EQ(m.pE(i), 0) << i;
    ASSERT_EQ(m.pRH(i), 0) << i;
    ASSERT_TRUE(std::isnan(m.pTd(i))) << i;
    ASSERT_EQ(m.pTdry(i), m.pT(i)) << i;
    ASSERT_EQ(m.pTv(i), m.pT(i) + 273.15) << i;
  }
  EXPECT_TRUE(Marked(197));
  EXPECT_TRUE(Marked(1014));
  ExpectReferences({
      {"pT(1012)", [](auto& m) { return m.pT(1012); }, 19.917, Decimals(3)},
      {"pT(900)", [](auto& m) { return m.pT(900); }, 10.259, Decimals(3)},
      {"pT(500)", [](auto& m) { return m.pT(500); }, -33.554, Decimals(3)},
      {"pT(198)", [](auto& m) { return m.pT(198); }, -89.269, Decimals(3)},
      {"pD(1013)", [](auto& m) { return m.pD(1013); }, 1.204, Decimals(3)},
      {"pZ(1013)", [](auto& m) { return m.pZ(1013); }, 0, 0},
      {"pZ(900)", [](auto& m) { return m.pZ(900); }, 0.998, Decimals(3)},
      {"pZ(500)", [](auto& m) { return m.pZ(500); }, 5.486, Decimals(3)},
      {"pZ(198)", [](auto& m) { return m.pZ(198); }, 11.194, Decimals(3)},
      {"pT(59) from 1018", [](auto& m) { m.CalculateParcelAscent(1018, -10, kNaN, 59); return m.pT(59); }, -156.52, Decimals(2)},
      {"pZ(59) from 1018", [](auto& m) { m.CalculateParcelAscent(1018, -10, kNaN, 59); return m.pZ(59); }, 15.010, Decimals(3)},
  });

  // The moist ascent follows the same dry adiabat in pTdry at every level.
  m.CalculateParcelAscent(1013, 20, kNaN, 198);
  const AtmosphereModel::PressureArray dry = m.pT;
  m.CalculateParcelAscent(1013, 20, 10, 198);
  for (Integer i = 198; i <= 1013; ++i) ASSERT_EQ(m.pTdry(i), dry(i)) << i;
  for (Integer i = m.iLCL; i <= 1013; ++i) ASSERT_EQ(m.pT(i), dry(i)) << i;
}

TEST_F(Ascent, CondensationLevelCases) {
  // Find where a parcel of 20 ºC / 10 ºC condenses, to place a top exactly there.
  m.CalculateParcelAscent(1013, 20, 10, 198);
  const Integer reference = m.iLCL;
  ASSERT_GT(reference, 198);
  ASSERT_LT(reference, 1013);

  const struct { const char* what; double T, Td; Integer top, lcl; } cases[] = {
      {"saturated start", 20, 20, 198, 1013},
      {"saturated at the first level up", 20, 19.99, 198, 1013},
      {"condenses within the ascent", 20, 10, 198, reference},
      {"condenses exactly at the top", 20, 10, reference - 1, reference},
      {"dry up to the top", 20, -40, 900, 900},
  };
  for (const auto& c : cases) {
    MarkParcelCells();
    m.CalculateParcelAscent(1013, c.T, c.Td, c.top);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(m.iLCL, c.lcl);
    EXPECT_EQ(m.pLCL, static_cast<double>(c.lcl));
    EXPECT_EQ(m.pT(1013), c.T);
    EXPECT_EQ(m.pTd(1013), c.Td);
    EXPECT_EQ(m.pZ(1013), 0);
    // Below the condensation level: dry values, one mixing ratio; above it: saturated.
    for (Integer i = c.lcl; i < 1013; ++i) {
      ASSERT_EQ(m.pW(i), m.pW(1013)) << i;
      ASSERT_LT(m.pRH(i), 100) << i;
      ASSERT_EQ(m.pTdry(i), m.pT(i)) << i;
    }
    for (Integer i = c.top; i < c.lcl; ++i) {
      ASSERT_EQ(m.pRH(i), 100) << i;
      ASSERT_EQ(m.pTd(i), m.pT(i)) << i;
      ASSERT_GT(m.pT(i), m.pTdry(i)) << i;  // condensation warms
      if (i < c.lcl - 1) {
        ASSERT_LT(m.pW(i), m.pW(i + 1)) << i;  // and rains out vapour
      }
    }
    for (Integer i = c.top; i <= 1013; ++i) ASSERT_TRUE(std::isfinite(m.pZ(i)) && m.pZ(i) >= 0) << i;
    // A parcel dry up to its top also leaves dry values one level higher, with no height.
    const bool dryToTop = c.lcl == c.top;
    EXPECT_EQ(Marked(c.top - 1), !dryToTop);
    if (dryToTop) {
      EXPECT_EQ(m.pRH(c.top - 1), 100);
      EXPECT_EQ(m.pTdry(c.top - 1), m.pT(c.top - 1));
      EXPECT_EQ(m.pZ(c.top - 1), kMark);
    }
    EXPECT_TRUE(Marked(c.top - 2));
    EXPECT_TRUE(Marked(1014));
  }
  m.CalculateParcelAscent(1013, 20, 20, 198);
  EXPECT_DOUBLE_EQ(m.pRH(1013), 100);
}

// A dew point above the temperature is a saturated start, and no start reads or writes
// the level below it.
TEST_F(Ascent, DewPointAboveTemperatureIsASaturatedStart) {
  for (const double Psfc : {1013.0, 1020.0}) {
    const Integer k = Trunc(Psfc);
    AtmosphereModel saturated = m;
    saturated.CalculateParcelAscent(Psfc, 12, 12, 198);
    for (const double Td : {12.5, 30.0, kInf}) {
      AtmosphereModel above = m;
      if (k < AtmosphereModel::kTopCell) {
        above.pT(k + 1) = saturated.pT(k + 1) = 1e6;  // garbage below the start
        above.pP(k + 1) = saturated.pP(k + 1) = 1;
      }
      above.CalculateParcelAscent(Psfc, 12, Td, 198);
      EXPECT_EQ(above.iLCL, k) << Td;
      EXPECT_EQ(above.pLCL, static_cast<double>(k)) << Td;
      for (const Array a : kParcelArrays) {
        for (Integer i = 0; i <= AtmosphereModel::kTopCell; ++i) {
          ASSERT_TRUE(SameParcelCell(above, saturated, a, i)) << Psfc << " " << Td << " " << i;
        }
      }
    }
  }
  // A temperature that is not a number saturates nothing below the start either.
  m.pT(1014) = 1e6;
  m.CalculateParcelAscent(1013, kNaN, 10, 198);
  EXPECT_EQ(m.iLCL, 1013);
  EXPECT_EQ(m.pT(1014), 1e6);
}

TEST_F(Ascent, ArgumentsThatWouldLeaveTheArraysChangeNothing) {
  m.CalculateParcelAscent(1013, 20, 10, 198);
  const auto before = PressureCells();
  const Integer lcl = m.iLCL;
  const struct { double Psfc; Integer top; } calls[] = {
      {1021, 198}, {1e30, 198}, {kNaN, 198}, {kInf, 198}, {0.5, 198}, {-3, 198}, {1013, 0}, {1013, -5}};
  for (const auto& c : calls) {
    m.CalculateParcelAscent(c.Psfc, 15, 5, c.top);
    m.CalculateParcelAscent(c.Psfc, 15, kNaN, c.top);
    EXPECT_TRUE(SameCells(PressureCells(), before)) << c.Psfc << " " << c.top;
    EXPECT_EQ(m.iLCL, lcl);
  }
  // The last cell may start an ascent, and a top of 1 reaches cell 0.
  m.CalculateParcelAscent(1020.9, 15, 5, 1000);
  EXPECT_EQ(m.pT(1020), 15);
  m.pTdry(1) = kMark;
  m.CalculateParcelAscent(1013, 15, kNaN, 1);
  EXPECT_NE(m.pTdry(1), kMark);

  m.iSfcP = 1021;
  m.CalculateBuoyancyProfile(1, 59);
  m.iSfcP = 1013;
  m.CalculateBuoyancyProfile(1, -1);
  for (Integer i = 0; i <= AtmosphereModel::kTopCell; ++i) ASSERT_EQ(m.pB(i), 0) << i;
}

TEST_F(Ascent, SecondAscentKeepsTheCellsOutsideItsLevels) {
  m.CalculateParcelAscent(1013, 20, 10, 59);
  const AtmosphereModel first = m;
  m.CalculateParcelAscent(1013, 25, 5, 198);
  const AtmosphereModel second = m;
  m.CalculateParcelAscent(970, -30, -35, 59);
  for (const Array a : kParcelArrays) {
    for (Integer i = 0; i <= AtmosphereModel::kTopCell; ++i) {
      const bool inSecond = i >= 197 && i <= 1013;  // 197: dry values at most
      if (!inSecond) {
        ASSERT_TRUE(SameParcelCell(second, first, a, i)) << i;
      }
      if (i > 970) {
        ASSERT_TRUE(SameParcelCell(m, second, a, i)) << i;
      }
    }
  }
}

TEST_F(Ascent, BuoyancyAgainstTheResampledSounding) {
  m.ConvertAtmProfileToPressureLevels(7);
  for (Integer i = 0; i <= AtmosphereModel::kTopCell; ++i) m.pB(i) = kMark;
  // A parcel far colder than the station sounding is denser at its surface and sinks.
  m.CalculateParcelAscent(970, -50, -55, 59);
  m.CalculateBuoyancyProfile(12345, 59);
  EXPECT_LT(m.pB(970), 0);
  for (Integer i = 59; i <= 970; ++i) {
    ASSERT_DOUBLE_EQ(m.pB(i), (m.eD(i) - m.pD(i)) * 9.8076 / m.pD(i)) << i;
  }
  EXPECT_EQ(m.pB(58), kMark);
  EXPECT_EQ(m.pB(971), kMark);
  // A warm parcel rises.
  m.CalculateParcelAscent(970, -20, -25, 59);
  m.CalculateBuoyancyProfile(7, 59);
  EXPECT_GT(m.pB(970), 0);
}

TEST_F(Ascent, HeightLookUps) {
  m.CalculateParcelAscent(1013, 20, 10, 198);
  m.CalculatePressureLCL(0, 198);
  EXPECT_EQ(m.pLCL, 1013);

  // Halfway between two levels: the mean of their values, a pressure between theirs.
  const Integer j = 600;
  const double z = (m.pZ(j) + m.pZ(j - 1)) / 2;
  m.CalculateParcelParameters(z, 198);
  EXPECT_DOUBLE_EQ(m.zT, (m.pT(j) + m.pT(j - 1)) / 2);
  EXPECT_DOUBLE_EQ(m.zTd, (m.pTd(j) + m.pTd(j - 1)) / 2);
  EXPECT_DOUBLE_EQ(m.zRH, (m.pRH(j) + m.pRH(j - 1)) / 2);
  EXPECT_DOUBLE_EQ(m.zW, (m.pW(j) + m.pW(j - 1)) / 2);
  EXPECT_DOUBLE_EQ(m.zD, (m.pD(j) + m.pD(j - 1)) / 2);
  EXPECT_LT(m.zP, j);
  EXPECT_GT(m.zP, j - 1);
  m.CalculatePressureLCL(z, 198);
  EXPECT_EQ(m.pLCL, m.zP);

  // Exact level.
  m.CalculateParcelParameters(m.pZ(450), 198);
  EXPECT_EQ(m.zP, 450);
  EXPECT_EQ(m.zT, m.pT(450));
  EXPECT_EQ(m.zD, m.pD(450));

  // The pressure inverts the layer's own hypsometric thickness: just under a level's
  // height it gives that level's pressure.
  for (const Integer level : {1012, 700, 199}) {
    m.CalculatePressureLCL(std::nextafter(m.pZ(level), 0.0), 198);
    EXPECT_NEAR(m.pLCL, level, 1e-9) << level;
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(Ascent, HeightLookUpsSearchOnlyTheLastAscent) {
  m.CalculateParcelAscent(1013, 20, 10, 59);
  m.CalculateParcelAscent(970, -20, -25, 59);
  m.pTv(971) = 1e6;  // nothing below the start may count
  m.CalculatePressureLCL(0, 59);
  EXPECT_EQ(m.pLCL, 970);
  m.CalculatePressureLCL(std::nextafter(m.pZ(969), 0.0), 59);
  EXPECT_NEAR(m.pLCL, 969, 1e-9);
  m.CalculateParcelParameters(0, 59);
  EXPECT_EQ(m.zP, 970);
  EXPECT_EQ(m.zT, -20);
  EXPECT_TRUE(messages.empty());
}

TEST_F(Ascent, HeightNotFoundIsReported) {
  m.CalculateParcelAscent(1013, 20, 10, 198);
  m.zT = 1234;
  const struct { double z; const char* shown; } heights[] = {{-1, "-1"}, {-0.25, "-0.25"}, {40, "40"}, {kNaN, "NaN"}};
  for (const auto& h : heights) {
    messages.clear();
    m.CalculatePressureLCL(h.z, 198);
    EXPECT_EQ(m.pLCL, 40);
    m.CalculateParcelParameters(h.z, 198);
    EXPECT_EQ(m.zP, 198);
    EXPECT_EQ(m.zT, 1234);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], std::string("Problem: a pressure was not calculated for the height of LCL, which was ") + h.shown + " km.");
    EXPECT_EQ(messages[1], std::string("Problem: a pressure was not calculated for the height of air parcel, which was ") + h.shown + " km.");
  }
  // Without a connected message box nothing is shown, and the fallbacks still hold.
  m.MsgBox = nullptr;
  m.pLCL = 0;
  m.CalculatePressureLCL(-1, 198);
  EXPECT_EQ(m.pLCL, 40);
  // Before any ascent there is nothing to find.
  AtmosphereModel fresh;
  fresh.OpenModel();
  fresh.CalculatePressureLCL(0, 198);
  EXPECT_EQ(fresh.pLCL, 40);
}

}  // namespace
}  // namespace orsolan::test
