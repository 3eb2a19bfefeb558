/*
 * Checks the moisture formulas of an opened AtmosphereModel against tabled values and edge cases:
 * saturation vapour pressure, mixing ratio and humidity, dew point, density, virtual temperature,
 * hypsometric height and the saturated lapse dTdP. CalculateMixingRatiosRelativeHumidity and
 * CalculatedTdPsaturated return nothing. Their results are read from the model fields
 * VaporPressure, MixingRatio, RelativeHumidity and dTdP right after each call. The last test runs
 * dew point and mixing ratio in both directions over a grid of pressures, temperatures and
 * depressions.
 */
#include "ModelFixture.h"

namespace orsolan::test {
namespace {

using Moisture = OpenedModel;

TEST_F(Moisture, ReferenceValues) {
  // The -40 ºC pair places the switch between formulas: -40 itself takes the water formula (0.203
  // mb), and the next double below takes the ice one (0.128 mb). The dew point pair at T = -45 and
  // -40 shows that the same switch is keyed on the air temperature. Tv takes ºC and returns
  // kelvin, and a layer with equal pressures returns its base height unchanged.
  ExpectReferences({
      {"es(0)", [](auto& m) { return m.CalculateVaporPressure(0); }, 6.113, Decimals(3)},
      {"es(20)", [](auto& m) { return m.CalculateVaporPressure(20); }, 23.687, Decimals(3)},
      {"es(30)", [](auto& m) { return m.CalculateVaporPressure(30); }, 43.604, Decimals(3)},
      {"es(-10)", [](auto& m) { return m.CalculateVaporPressure(-10); }, 2.875, Decimals(3)},
      {"es just below -40 (ice)", [](auto& m) { return m.CalculateVaporPressure(std::nextafter(-40.0, -50.0)); }, 0.128, Decimals(3)},
      {"es(-40) (water)", [](auto& m) { return m.CalculateVaporPressure(-40); }, 0.203, Decimals(3)},
      {"e of (1013, 20, 15)", [](auto& m) { m.CalculateMixingRatiosRelativeHumidity(1013, 20, 15); return m.VaporPressure; }, 17.183, Decimals(3)},
      {"w of (1013, 20, 15)", [](auto& m) { m.CalculateMixingRatiosRelativeHumidity(1013, 20, 15); return m.MixingRatio; }, 10.733, Decimals(3)},
      {"RH of (1013, 20, 15)", [](auto& m) { m.CalculateMixingRatiosRelativeHumidity(1013, 20, 15); return m.RelativeHumidity; }, 72.07, Decimals(2)},
      {"Td(1013, 10, 20)", [](auto& m) { return m.CalculateDewpointTemperature(1013, 10, 20); }, 13.939, Decimals(3)},
      {"Td switches on the air temperature: T = -45", [](auto& m) { return m.CalculateDewpointTemperature(300, 0.1, -45); }, -48.42, Decimals(2)},
      {"Td switches on the air temperature: T = -40", [](auto& m) { return m.CalculateDewpointTemperature(300, 0.1, -40); }, -53.56, Decimals(2)},
      {"Td of a dry parcel", [](auto& m) { return m.CalculateDewpointTemperature(1013, 0, 20); }, -273.15, 1e-9},
      {"density(1013, 15, 17.183)", [](auto& m) { return m.CalculateAirDensity(1013, 15, 17.183); }, 1.217, Decimals(3)},
      {"dry density(1000, 0)", [](auto& m) { return m.CalculateAirDensity(1000, 0, 0); }, 1.275, Decimals(3)},
      {"Tv(15, 10)", [](auto& m) { return m.CalculateVirtualTemperature(15, 10); }, 289.908, Decimals(3)},
      {"Tv(0, 0) is in kelvin", [](auto& m) { return m.CalculateVirtualTemperature(0, 0); }, 273.15, 0},
      {"z(0, 1000, 500, 273.15, 253.15)", [](auto& m) { return m.CalculateZhypsometric(0, 1000, 500, 273.15, 253.15); }, 5.339, Decimals(3)},
      {"z of a layer of no thickness", [](auto& m) { return m.CalculateZhypsometric(2.5, 700, 700, 260, 250); }, 2.5, 0},
      {"dTdP(1013, 20)", [](auto& m) { m.CalculatedTdPsaturated(1013, 20); return m.dTdP; }, 0.035, Decimals(3)},
      {"dTdP(500, -10)", [](auto& m) { m.CalculatedTdPsaturated(500, -10); return m.dTdP; }, 0.099, Decimals(3)},
  });
}

TEST_F(Moisture, NotANumberAndZeroPassThrough) {
  // NaN propagates instead of being replaced by 0 or a fallback value.
  EXPECT_TRUE(std::isnan(m.CalculateVaporPressure(kNaN)));
  EXPECT_EQ(m.CalculateVaporPressure(-273.15), 0);  // underflows, no error
  // A temperature that is not a number selects the constant of the water formula.
  EXPECT_EQ(m.CalculateDewpointTemperature(1013, 10, kNaN), m.CalculateDewpointTemperature(1013, 10, 20));
  // A NaN dew point sets all three result fields to NaN, so none of them keeps a value from an
  // earlier call.
  m.CalculateMixingRatiosRelativeHumidity(1013, 20, kNaN);
  EXPECT_TRUE(std::isnan(m.VaporPressure) && std::isnan(m.MixingRatio) && std::isnan(m.RelativeHumidity));
}

// Dew point and mixing ratio invert each other above -40 ºC; a dew point equal to the
// temperature is saturated, its mixing ratio exactly the saturation one (the humidity,
// 100 w / w, can miss 100 by an ulp).
TEST_F(Moisture, DewPointAndMixingRatioRoundTrip) {
  // Pairs whose dew point falls below -40 ºC are skipped. For example, T = -12.5 with a depression
  // of 30 gives -42.5 and is skipped, while T = 0 with 30 gives -30 and is kept.
  for (const double P : {1013.0, 850.0, 500.0, 300.0}) {
    for (const double T : {-40.0, -12.5, 0.0, 20.0, 35.0}) {
      for (const double depression : {0.0, 0.1, 5.0, 30.0}) {
        const double Td = T - depression;
        if (Td < -40) continue;
        m.CalculateMixingRatiosRelativeHumidity(P, T, Td);
        EXPECT_NEAR(m.CalculateDewpointTemperature(P, m.MixingRatio, T), Td, 1e-8) << P << " " << T << " " << Td;
        if (depression == 0) {
          const double es = m.CalculateVaporPressure(T);
          EXPECT_DOUBLE_EQ(m.RelativeHumidity, 100) << P << " " << T;
          // Exact equality is required: the saturated mixing ratio must match 622 es / (P - es)
          // computed in this order. At 1013 mb and 20 ºC this is 622 * 23.687 / 989.313, about
          // 14.89 g/kg.
          EXPECT_EQ(m.MixingRatio, (622 * es) / (P - es));
        }
      }
    }
  }
}

}  // namespace
}  // namespace orsolan::test
