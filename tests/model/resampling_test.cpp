/*
 * Checks ConvertAtmProfileToPressureLevels, which resamples a loaded sounding into eT, eZ and eD,
 * arrays indexed by whole millibars. It also checks the two interpolations tested with it:
 * InterpolateProfileData gives a variable at an altitude, and
 * InterpolatePressureLevelsFromProfiles gives the altitude at a pressure. The fixture fills the
 * sounding cells with a mark, and WrittenBand then finds which cells a conversion wrote. This lets
 * the tests show that each sounding writes one gap-free band, from its surface cell down to its
 * top, and leaves all other cells as earlier conversions left them. Bad sounding numbers, bad
 * variables and edited levels must change nothing.
 */
#include "ModelFixture.h"

namespace orsolan::test {
namespace {

class Resampling : public OpenedModel {
 protected:
  // After a conversion, any cell still holding this value counts as not written by it.
  static constexpr double kUntouched = -999;

  void MarkSoundingCells() {
    for (Integer b = 0; b <= AtmosphereModel::kTopCell; ++b) m.eT(b) = m.eZ(b) = m.eD(b) = kUntouched;
  }
  // The band of cells that hold something other than the mark, all three arrays alike.
  std::pair<Integer, Integer> WrittenBand() const {
    // The scan runs from the top cell down; -1 means no written cell has been seen yet. high is
    // the first written cell met and low the last. Each written cell must sit directly below the
    // previous one, so a gap inside the band fails the test.
    Integer high = -1, low = -1;
    for (Integer b = AtmosphereModel::kTopCell; b >= 0; --b) {
      const bool written = m.eT(b) != kUntouched;
      EXPECT_EQ(written, m.eZ(b) != kUntouched) << b;
      EXPECT_EQ(written, m.eD(b) != kUntouched) << b;
      if (written && high < 0) high = b;
      if (written) {
        EXPECT_EQ(low < 0 || low == b + 1, true) << "gap above cell " << b;
        low = b;
      }
    }
    return {high, low};
  }
};

TEST_F(Resampling, WritesExactlyTheBandOfEachSounding) {
  // lowest is the smallest whole millibar not below the sounding's top pressure: 55.29 mb gives
  // 56, 59.5 mb gives 60, and the station's 50 mb gives 50 itself. surface is the cell of the
  // first level's pressure.
  const struct { Integer profile, surface, lowest; } bands[] = {
      {1, 1013, 56}, {2, 1013, 57}, {3, 1013, 60}, {4, 1018, 54}, {5, 1010, 59}, {6, 1013, 51}, {7, 970, 50}};
  for (const auto& band : bands) {
    MarkSoundingCells();
    m.ConvertAtmProfileToPressureLevels(band.profile);
    EXPECT_EQ(m.iSfcP, band.surface) << band.profile;
    const auto [high, low] = WrittenBand();
    EXPECT_EQ(high, band.surface) << band.profile;
    EXPECT_EQ(low, band.lowest) << band.profile;
    // The surface cell gets the surface level's own values.
    EXPECT_EQ(m.eT(band.surface), m.atmVariable(band.profile, 1, 3)) << band.profile;
    // Variables 2 and 7 of a level are altitude and density, and eZ and eD of the surface cell
    // copy them unchanged.
    EXPECT_EQ(m.eZ(band.surface), m.atmVariable(band.profile, 1, 2)) << band.profile;
    EXPECT_EQ(m.eD(band.surface), m.atmVariable(band.profile, 1, 7)) << band.profile;
    for (Integer b = band.lowest; b <= band.surface; ++b) {
      ASSERT_TRUE(std::isfinite(m.eT(b)) && std::isfinite(m.eZ(b)) && std::isfinite(m.eD(b))) << band.profile << " " << b;
    }
  }
}

TEST_F(Resampling, ReferenceValues) {
  // The opening resampled the standard atmosphere; its untouched cells still hold 0.
  for (Integer b = 0; b <= AtmosphereModel::kTopCell; ++b) {
    // The standard atmosphere's band is 56 to 1013. Every cell outside it still holds the 0 of an
    // unopened model.
    if (b >= 56 && b <= 1013) continue;
    ASSERT_EQ(m.eT(b), 0) << b;
    ASSERT_EQ(m.eZ(b), 0) << b;
    ASSERT_EQ(m.eD(b), 0) << b;
  }
  // The stored value is 288.2 - 273.15, which is not bit-equal to the literal 15.05, so the
  // expected value uses the same expression.
  EXPECT_EQ(m.eT(1013), 288.2 - 273.15);
  EXPECT_EQ(m.eZ(1013), 0);
  ExpectReferences({
      {"eZ(950)", [](auto& m) { return m.eZ(950); }, 0.552, Decimals(3)},
      {"eT(950)", [](auto& m) { return m.eT(950); }, 11.464, Decimals(3)},
      {"eZ(500)", [](auto& m) { return m.eZ(500); }, 5.593, Decimals(3)},
      {"eT(500)", [](auto& m) { return m.eT(500); }, -21.304, Decimals(3)},
  });
  // Isothermal layers give their temperature exactly.
  for (Integer b = 56; b <= 194; ++b) ASSERT_EQ(m.eT(b), 216.7 - 273.15) << b;

  // Profile 7 starts at 970 mb and 0.386 km, so its surface cell takes those values exactly.
  m.ConvertAtmProfileToPressureLevels(7);
  EXPECT_EQ(m.eZ(970), 0.386);
  EXPECT_EQ(m.eT(970), -36.5);
  // The station sounding lists 200 mb twice, yet the cell for it still gets that level's values
  // within 1e-12.
  EXPECT_NEAR(m.eT(200), -52.3, 1e-12);  // the repeated 200-mb level
  EXPECT_NEAR(m.eZ(200), 11.04, 1e-12);
}

TEST_F(Resampling, KeepsWhatEarlierSoundingsLeftOutsideItsBand) {
  // PressureArray copies keep a snapshot of eT after each conversion, so later conversions can be
  // compared cell by cell.
  const AtmosphereModel::PressureArray standard = m.eT;
  m.ConvertAtmProfileToPressureLevels(7);
  const AtmosphereModel::PressureArray station = m.eT;
  // The station band ends at 970, so cells 971 to 1013 keep the standard atmosphere's values.
  for (Integer b = 971; b <= 1013; ++b) ASSERT_EQ(station(b), standard(b)) << b;
  m.ConvertAtmProfileToPressureLevels(1);
  // Converting profile 1 again restores its band exactly. Cells 50 to 55 lie above its top but
  // inside the station's band, so they keep the station values.
  for (Integer b = 56; b <= 1013; ++b) ASSERT_EQ(m.eT(b), standard(b)) << b;
  for (Integer b = 50; b <= 55; ++b) ASSERT_EQ(m.eT(b), station(b)) << b;

  // Profile 3 ends at 59.5 mb: cell 59 keeps profile 5's value.
  m.ConvertAtmProfileToPressureLevels(5);
  // Profile 5's band reaches cell 59, but profile 3's lowest cell is 60, so profile 3 does not
  // write cell 59.
  const double cell59 = m.eT(59);
  m.ConvertAtmProfileToPressureLevels(3);
  EXPECT_EQ(m.eT(59), cell59);
}

TEST_F(Resampling, InterpolationByAltitudeAndByPressure) {
  // Profile 1 spans 0 to 20 km and 1013 to 55.29 mb. An altitude or pressure outside that span, or
  // NaN, gives 0. The station sounding starts at 0.386 km, so 0.2 km lies below it and also gives
  // 0.
  ExpectReferences({
      {"P(z=0)", [](auto& m) { return m.InterpolateProfileData(1, 1, 0); }, 1013, 1e-9},
      {"P(z=0.5)", [](auto& m) { return m.InterpolateProfileData(1, 1, 0.5); }, 955.9, Decimals(1)},
      {"P(z=1.5)", [](auto& m) { return m.InterpolateProfileData(1, 1, 1.5); }, 846.9, Decimals(1)},
      {"P(z=9)", [](auto& m) { return m.InterpolateProfileData(1, 1, 9); }, 308, 1e-9},
      {"P(z=20)", [](auto& m) { return m.InterpolateProfileData(1, 1, 20); }, 55.29, 1e-9},
      {"P(z=20.5) outside", [](auto& m) { return m.InterpolateProfileData(1, 1, 20.5); }, 0, 0},
      {"P(z=-0.1) outside", [](auto& m) { return m.InterpolateProfileData(1, 1, -0.1); }, 0, 0},
      {"P(z=NaN)", [](auto& m) { return m.InterpolateProfileData(1, 1, kNaN); }, 0, 0},
      {"T below the station", [](auto& m) { return m.InterpolateProfileData(7, 3, 0.2); }, 0, 0},
      {"T at the repeated level", [](auto& m) { return m.InterpolateProfileData(7, 3, 11.04); }, -52.3, 1e-12},
      {"z(p=1013)", [](auto& m) { return m.InterpolatePressureLevelsFromProfiles(1, 1013); }, 0, 0},
      {"z(p=846.9)", [](auto& m) { return m.InterpolatePressureLevelsFromProfiles(1, 846.9); }, 1.5, Decimals(3)},
      {"z(p=500)", [](auto& m) { return m.InterpolatePressureLevelsFromProfiles(1, 500); }, 5.593, Decimals(3)},
      {"z(p=100)", [](auto& m) { return m.InterpolatePressureLevelsFromProfiles(1, 100); }, 16.233, Decimals(3)},
      {"z(p=55.29)", [](auto& m) { return m.InterpolatePressureLevelsFromProfiles(1, 55.29); }, 20, 1e-9},
      {"z(p=1014) outside", [](auto& m) { return m.InterpolatePressureLevelsFromProfiles(1, 1014); }, 0, 0},
      {"z(p=50) outside", [](auto& m) { return m.InterpolatePressureLevelsFromProfiles(1, 50); }, 0, 0},
      {"z(p=NaN)", [](auto& m) { return m.InterpolatePressureLevelsFromProfiles(1, kNaN); }, 0, 0},
      {"z(p=200) of the station", [](auto& m) { return m.InterpolatePressureLevelsFromProfiles(7, 200); }, 11.04, 1e-12},
  });
  // Steps of 0.125 km are exact in binary, so z builds up no error over its 161 points. Each point
  // must come back within 1e-12, which shows that the two interpolations invert each other on
  // profile 1.
  for (double z = 0; z <= 20; z += 0.125) {
    EXPECT_NEAR(m.InterpolatePressureLevelsFromProfiles(1, m.InterpolateProfileData(1, 1, z)), z, 1e-12) << z;
  }
}

// A sounding number outside the loaded ones, or a sounding that would reach outside the
// arrays, changes nothing and interpolates to 0.
TEST_F(Resampling, RefusesWhatLiesOutsideTheStoreOrTheArrays) {
  const auto before = PressureCells();
  // Seven soundings are loaded, so 8 and 20 name empty slots, while -1 and 21 lie outside the 0 to
  // 20 profile bounds.
  for (const Integer profile : {Integer{-1}, Integer{0}, Integer{8}, Integer{20}, Integer{21}}) {
    m.ConvertAtmProfileToPressureLevels(profile);
    EXPECT_EQ(m.iSfcP, 1013) << profile;
    EXPECT_TRUE(SameCells(PressureCells(), before)) << profile;
    EXPECT_EQ(m.InterpolateProfileData(profile, 1, 1), 0) << profile;
    EXPECT_EQ(m.InterpolatePressureLevelsFromProfiles(profile, 500), 0) << profile;
  }
  // Variables run from 1 to 8 in the loaded soundings, so -1 and 9 are refused.
  for (const Integer variable : {Integer{-1}, Integer{9}}) EXPECT_EQ(m.InterpolateProfileData(1, variable, 1), 0);

  // Each edit moves one level of profile 2 outside the cells 0 to 1020: a surface above 1020 mb or
  // NaN, or a top at or below 0 mb. Level 21 is the top of this 21-level sounding.
  const struct { const char* what; Integer profile, level, variable; double value; } edits[] = {
      {"surface above 1020 mb", 2, 1, 1, 1021.5},
      {"surface not a number", 2, 1, 1, kNaN},
      {"top at 0 mb", 2, 21, 1, 0},
      {"top below 0 mb", 2, 21, 1, -5},
  };
  for (const auto& e : edits) {
    // The edit is made on a copy, so m keeps the unedited sounding for the next case and as the
    // reference for eT.
    AtmosphereModel edited = m;
    edited.atmVariable(e.profile, e.level, e.variable) = e.value;
    edited.ConvertAtmProfileToPressureLevels(e.profile);
    EXPECT_EQ(edited.iSfcP, 1013) << e.what;
    for (Integer b = 0; b <= AtmosphereModel::kTopCell; ++b) ASSERT_EQ(edited.eT(b), m.eT(b)) << e.what << " " << b;
  }
  AtmosphereModel tooDeep = m;
  // 111 levels is one past the 0 to 110 level bound of atmVariable. The conversion refuses it, and
  // the interpolation returns 0.
  tooDeep.nLevels(7) = 111;
  tooDeep.ConvertAtmProfileToPressureLevels(7);
  EXPECT_EQ(tooDeep.iSfcP, 1013);
  EXPECT_EQ(tooDeep.InterpolateProfileData(7, 1, 1), 0);
}

}  // namespace
}  // namespace orsolan::test
