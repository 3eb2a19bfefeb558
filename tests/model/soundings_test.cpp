/*
 * Checks AtmosphereModel before and after OpenModel. A default-built model holds zeros and empty
 * names. Opening sets physical and mathematical constants, fills the pressure index arrays, loads
 * seven soundings with their names and resamples only the first one. The remaining tests check the
 * loaded sounding table: reference levels, the exact doubles stored for vapour values, physical
 * plausibility at every level, zero cells past each sounding, and that loading a second time gives
 * the same table.
 */
#include "ModelFixture.h"

namespace orsolan::test {
namespace {

TEST(ModelBeforeOpening, EverythingIsZeroOrEmpty) {
  const AtmosphereModel fresh;
  for (const double v : {fresh.gravity, fresh.Tk, fresh.En, fresh.cLog10, fresh.Pi, fresh.DtR, fresh.pLCL,
                         fresh.VaporPressure, fresh.dTdP, fresh.Ufinal, fresh.aX1, fresh.centerX, fresh.zP, fresh.Cd}) {
    EXPECT_EQ(v, 0);
  }
  EXPECT_EQ(fresh.nProfiles, 0);
  EXPECT_EQ(fresh.iLCL, 0);
  EXPECT_EQ(fresh.iSfcP, 0);
  // These loops cover the full bounds of the sounding store: profiles 0 to 20, levels 0 to 110 and
  // variables 0 to 8.
  for (Integer p = 0; p <= 20; ++p) {
    EXPECT_EQ(fresh.nLevels(p), 0);
    EXPECT_EQ(fresh.ProfileName(p), "");
    for (Integer l = 0; l <= 110; ++l)
      for (Integer v = 0; v <= 8; ++v) ASSERT_EQ(fresh.atmVariable(p, l, v), 0);
  }
  for (Integer v = 0; v <= 8; ++v) EXPECT_EQ(fresh.VariableName(v), "");
}

using Opening = OpenedModel;

TEST_F(Opening, SetsPhysicalAndMathematicalValues) {
  // Every constant must match bit for bit, so Pi and En are the rounded decimals shown rather than
  // library values, and DtR is derived from that rounded Pi.
  const struct { const char* name; double actual, expected; } values[] = {
      {"gravity", m.gravity, 9.8076},   {"Tk", m.Tk, 273.15},           {"Rd", m.Rd, 287.053},
      {"Cpd", m.Cpd, 1004},             {"Lv", m.Lv, 2501000},          {"epsilonGG", m.epsilonGG, 0.622},
      {"epsilonGkG", m.epsilonGkG, 622}, {"En", m.En, 2.718281828},      {"tLapse", m.tLapse, 9.749105367793241},
      {"tdLapse", m.tdLapse, 1.7491053677932413}, {"Pi", m.Pi, 3.141592654},
      {"DtR", m.DtR, 0.017453292522222223}, {"cLog10", m.cLog10, 1 / std::log(10.0)},
  };
  for (const auto& v : values) EXPECT_EQ(v.actual, v.expected) << v.name;
  // tdLapse is exactly tLapse minus 8, and DtR times 180 gives back the rounded Pi exactly in
  // floating point.
  EXPECT_EQ(m.tdLapse, m.tLapse - 8);
  EXPECT_EQ(m.DtR * 180, m.Pi);
}

TEST_F(Opening, FillsThePressureIndexAndResamplesTheFirstSoundingOnly) {
  // eP holds its own index in every cell, including cell 0. pP is 0 below cell 55 and holds its
  // index from 55 up to 1020.
  const struct { Integer i; double pP, eP; } cells[] = {
      {0, 0, 0}, {54, 0, 54}, {55, 55, 55}, {1013, 1013, 1013}, {1018, 1018, 1018}, {1020, 1020, 1020}};
  for (const auto& c : cells) {
    EXPECT_EQ(m.pP(c.i), c.pP) << c.i;
    EXPECT_EQ(m.eP(c.i), c.eP) << c.i;
  }
  EXPECT_EQ(m.iSfcP, 1013);
  // Opening runs no parcel ascent and no buoyancy calculation, so every parcel array and pB stay
  // 0.
  for (Integer i = 0; i <= AtmosphereModel::kTopCell; ++i) {
    for (const auto* a : {&m.pT, &m.pTd, &m.pW, &m.pRH, &m.pD, &m.pZ, &m.pB}) ASSERT_EQ((*a)(i), 0) << i;
  }
}

using Soundings = OpenedModel;

TEST_F(Soundings, NamesAndLevelCounts) {
  EXPECT_EQ(m.nProfiles, 7);
  // Profiles 1 to 6 have 21 levels and the station sounding 109. Slot 0 and slots 8 to 20 hold
  // none.
  for (Integer p = 0; p <= 20; ++p) EXPECT_EQ(m.nLevels(p), p == 0 || p > 7 ? 0 : p == 7 ? 109 : 21) << p;
  // Names are compared with their padding, and the slots before and after the seven soundings are
  // empty.
  const std::string profiles[] = {
      "",
      "          U. S. Standard Atmosphere            ",
      "      Tropical (15\u00baN) - Yearly Average        ",
      "Mid-Latitude (45\u00baN) - Summer Average",
      "  Mid-Latitude (45\u00baN) - Winter Average  ",
      "  Sub-Arctic (60\u00baN) - Summer Average  ",
      "   Sub-Arctic (60\u00baN) - Winter Average    ",
      "    Quandrel Lake, Ontario - Jan 31, 2019     ",
      ""};
  for (Integer p = 0; p <= 8; ++p) EXPECT_EQ(m.ProfileName(p), profiles[p]) << p;
  // Variables 1 and 8 are both pressure and differ only in padding. Index 0 is empty.
  const std::string variables[] = {
      "",
      "              Pressure [mb]             ",
      "Altitude above Sea Level [km]",
      "          Temperature [\u00baC]           ",
      " Dew Point Temperature [\u00baC] ",
      "      Relative Humidity [%]       ",
      "         Mixing Ratio [g/kg]         ",
      "          Density [kg/m^3]           ",
      "            Pressure [mb]              "};
  for (Integer v = 0; v <= 8; ++v) EXPECT_EQ(m.VariableName(v), variables[v]) << v;
}

TEST_F(Soundings, ReferenceLevels) {
  // Variable 8 repeats the pressure of variable 1. Temperatures are stored in ºC, derived from
  // kelvin values such as 288.2.
  ExpectReferences({
      {"1/1 pressure", [](auto& m) { return m.atmVariable(1, 1, 1); }, 1013, 0},
      {"1/1 pressure again", [](auto& m) { return m.atmVariable(1, 1, 8); }, 1013, 0},
      {"1/1 altitude", [](auto& m) { return m.atmVariable(1, 1, 2); }, 0, 0},
      {"1/1 temperature", [](auto& m) { return m.atmVariable(1, 1, 3); }, 288.2 - 273.15, 0},
      {"1/1 temperature to two decimals", [](auto& m) { return m.atmVariable(1, 1, 3); }, 15.05, Decimals(2)},
      {"1/1 mixing ratio", [](auto& m) { return m.atmVariable(1, 1, 6); }, 4.821, Decimals(3)},
      {"4/1 pressure", [](auto& m) { return m.atmVariable(4, 1, 1); }, 1018, 0},
      {"5/1 pressure", [](auto& m) { return m.atmVariable(5, 1, 1); }, 1010, 0},
      {"7/1 pressure", [](auto& m) { return m.atmVariable(7, 1, 1); }, 970, 0},
      {"7/1 altitude", [](auto& m) { return m.atmVariable(7, 1, 2); }, 0.386, 0},
      {"7/1 temperature", [](auto& m) { return m.atmVariable(7, 1, 3); }, -36.5, 0},
      {"7/1 dew point", [](auto& m) { return m.atmVariable(7, 1, 4); }, -40.8, 0},
      {"7/109 pressure", [](auto& m) { return m.atmVariable(7, 109, 1); }, 50, 0},
      {"7/109 altitude", [](auto& m) { return m.atmVariable(7, 109, 2); }, 19.92, 0},
      {"7/109 temperature", [](auto& m) { return m.atmVariable(7, 109, 3); }, -57.7, 0},
      {"7/109 dew point", [](auto& m) { return m.atmVariable(7, 109, 4); }, -89.7, 0},
  });
  // The top level of each of the six model atmospheres is at 20 km.
  for (Integer p = 1; p <= 6; ++p) EXPECT_EQ(m.atmVariable(p, 21, 2), 20) << p;
}

// The water-vapour values that are neighbours of a short decimal are stored as those
// neighbours: their mixing ratio is that of the exact double, not of the short decimal.
TEST_F(Soundings, NeighbouringDoublesAreKept) {
  const struct { Integer p, l; double ppmv; } cells[] = {
      {3, 2, 13799.999999999998}, {1, 13, 19.099999999999998}, {2, 10, 409.99999999999994},
      {3, 11, 247.00000000000003}, {3, 12, 95.60000000000001},  {4, 7, 509.99999999999994},
      {4, 8, 231.99999999999997},  {5, 11, 42.400000000000006}, {6, 6, 430.99999999999994}};
  for (const auto& c : cells) {
    // Volume mixing ratio in ppmv becomes g/kg through the ratio of the molar masses of water and
    // dry air. For example, 19.1 ppmv gives 0.0191 * 18.016 / 28.964, about 0.01188 g/kg. Exact
    // equality requires the same operations in the same order.
    EXPECT_EQ(m.atmVariable(c.p, c.l, 6), ((0.001 * c.ppmv) * 18.016) / 28.964) << c.p << "/" << c.l;
  }
}

TEST_F(Soundings, EveryLevelIsPhysical) {
  for (Integer p = 1; p <= 7; ++p) {
    for (Integer l = 1; l <= m.nLevels(p); ++l) {
      const double P = m.atmVariable(p, l, 1), T = m.atmVariable(p, l, 3), Td = m.atmVariable(p, l, 4);
      const double rho = m.atmVariable(p, l, 7);
      for (Integer v = 1; v <= 8; ++v) ASSERT_TRUE(std::isfinite(m.atmVariable(p, l, v))) << p << "/" << l << "/" << v;
      EXPECT_LE(Td, T) << p << "/" << l;
      // The bound is the ideal-gas density of dry air: 100 converts mb to Pa, and 287.053 is Rd.
      // At 1013 mb and 15.05 ºC it is 101300 / (287.053 * 288.2), about 1.2245 kg/m^3.
      EXPECT_LT(rho, 100 * P / (287.053 * (T + 273.15))) << p << "/" << l;
      EXPECT_EQ(m.atmVariable(p, l, 8), P);
      // Pressure must not rise and altitude must not fall from level to level. Equality is allowed
      // so that the repeated station level passes.
      if (l > 1) {
        EXPECT_LE(P, m.atmVariable(p, l - 1, 1)) << p << "/" << l;
        EXPECT_GE(m.atmVariable(p, l, 2), m.atmVariable(p, l - 1, 2)) << p << "/" << l;
      }
    }
    if (p <= 6) {
      // At 20 km the density of every model atmosphere lies between 0.08 and 0.1 kg/m^3.
      EXPECT_GT(m.atmVariable(p, 21, 7), 0.08) << p;
      EXPECT_LT(m.atmVariable(p, 21, 7), 0.1) << p;
    }
  }
  // Levels 82 and 83 of the station sounding hold the repeated 200 mb level, identical in all
  // eight variables.
  for (Integer v = 1; v <= 8; ++v) EXPECT_EQ(m.atmVariable(7, 82, v), m.atmVariable(7, 83, v)) << v;
}

TEST_F(Soundings, CellsBeyondTheSoundingsStayZero) {
  for (Integer v = 0; v <= 8; ++v) {
    // Each checks the first cell past its sounding: level 22 for a 21-level profile and 110 for
    // the 109-level station. The loop then covers the whole unused slots 0 and 8.
    EXPECT_EQ(m.atmVariable(1, 22, v), 0);
    EXPECT_EQ(m.atmVariable(7, 110, v), 0);
    for (Integer l = 0; l <= 110; ++l) {
      ASSERT_EQ(m.atmVariable(8, l, v), 0);
      ASSERT_EQ(m.atmVariable(0, l, v), 0);
    }
  }
}

TEST_F(Soundings, LoadingLeavesTheTopStationLevelsMoistureAndRepeats) {
  AtmosphereModel probe;
  probe.OpenModel();
  // After opening, the model's moisture fields equal those computed from the station's top level
  // (50 mb, -57.7 ºC, -89.7 ºC). Loading leaves the result of its last moisture calculation in
  // these fields.
  probe.CalculateMixingRatiosRelativeHumidity(50, -57.7, -89.7);
  EXPECT_EQ(m.VaporPressure, probe.VaporPressure);
  EXPECT_EQ(m.MixingRatio, probe.MixingRatio);
  EXPECT_EQ(m.RelativeHumidity, probe.RelativeHumidity);

  AtmosphereModel again;
  again.OpenModel();
  // Loading again into an opened model reproduces the table cell by cell, so a second load neither
  // adds levels nor shifts them.
  again.LoadAtmosphericProfileData();
  for (Integer p = 0; p <= 20; ++p)
    for (Integer l = 0; l <= 110; ++l)
      for (Integer v = 0; v <= 8; ++v) ASSERT_EQ(again.atmVariable(p, l, v), m.atmVariable(p, l, v));
}

}  // namespace
}  // namespace orsolan::test
