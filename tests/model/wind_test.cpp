/*
 * Checks the wind calculation and the arrow-head geometry against fixed reference numbers on an
 * opened model. Each Wind test first sets the drag coefficient Cd to 0.02. CalculateWind then
 * fills Fc, Density, Wgeo, Ufinal and Vfinal. CalculateTheta turns a U, V pair into a bearing in
 * degrees, and CalculateArrowHead fills the two barb offsets aX1, aY1, aX2 and aY2.
 */
#include "ModelFixture.h"

namespace orsolan::test {
namespace {

class Wind : public OpenedModel {
 protected:
  void SetUp() override {
    OpenedModel::SetUp();
    m.Cd = 0.02;
  }
};

TEST_F(Wind, ReferenceBands) {
  // Only latitude and gradient vary from band to band; Fc gets its own tolerance because its
  // values are around 1e-4 and 1e-5.
  const struct { double latitude, gradient, Fc, FcTolerance, Wgeo, U, V, theta; } bands[] = {
      {45, 0.3, 1.03126e-4, 5e-10, 2.611, 2.148, 0.987, 65.316},     // closed form
      {-45, 0.3, 1.03126e-4, 5e-10, 2.611, -2.148, 0.987, 294.684},  // mirrored
      {85, 0.9, 1.45287e-4, 5e-10, 5.560, 4.070, 2.627, 57.165},     // closed form
      {45, 0.9, 1.03126e-4, 5e-10, 7.833, 3.753, 3.924, 43.722},     // iteration, settles
      {15, 0.3, 3.77468e-5, 5e-11, 7.133, 1.585, 3.097, 27.107},     // iteration, stopped at 36 steps
      {5, 1.8, 1.27110e-5, 5e-11, 127.094, 0.603, 8.954, 3.855},     // iteration, settles
  };
  for (const auto& b : bands) {
    m.CalculateWind(b.latitude, 1, 1000, b.gradient, 0, 0);
    SCOPED_TRACE(testing::Message() << b.latitude << " " << b.gradient);
    EXPECT_NEAR(m.Fc, b.Fc, b.FcTolerance);
    // The expected density is 1.114 in every band.
    EXPECT_NEAR(m.Density, 1.114, Decimals(3));
    EXPECT_NEAR(m.Wgeo, b.Wgeo, Decimals(3));
    EXPECT_NEAR(m.Ufinal, b.U, Decimals(3));
    EXPECT_NEAR(m.Vfinal, b.V, Decimals(3));
    EXPECT_NEAR(m.CalculateTheta(m.Ufinal, m.Vfinal), b.theta, Decimals(3));
  }
}

TEST_F(Wind, CalmAndTheBoundaryOfTheClosedForm) {
  m.CalculateWind(45, 1, 1000, 0, 0, 0);
  EXPECT_EQ(m.Ufinal, 0);
  EXPECT_EQ(m.Vfinal, 0);

  // Find a drag coefficient for which Wgeo x k is exactly 1: that takes the iteration,
  // whose result differs from the closed form's 0.65 Wgeo and 0.5 Wgeo.
  m.CalculateWind(45, 1, 1000, 0.9, 0, 0);
  // This makes Wgeo·cd/(Fc·1000) equal to 1 in exact arithmetic, but rounding can leave it one
  // step off.
  double cd = m.Fc * 1000 / m.Wgeo;
  for (int tries = 0; tries < 8 && m.Wgeo * (cd / (m.Fc * 1000)) != 1; ++tries) {
    // Each try moves cd by one representable double, up while the product is below 1 and down
    // while it is above, for at most 8 tries.
    cd = std::nextafter(cd, m.Wgeo * (cd / (m.Fc * 1000)) < 1 ? 1.0 : 0.0);
  }
  ASSERT_EQ(m.Wgeo * (cd / (m.Fc * 1000)), 1);
  // The search reads Fc and Wgeo from the run made with Cd 0.02 above.
  m.Cd = cd;
  m.CalculateWind(45, 1, 1000, 0.9, 0, 0);
  EXPECT_GT(std::fabs(m.Ufinal - 0.65 * m.Wgeo), 0.01);
  EXPECT_GT(std::fabs(m.Vfinal - 0.5 * m.Wgeo), 0.01);
}

TEST_F(Wind, Bearing) {
  const struct { double u, v, theta, tolerance; } cases[] = {
      {0, 0, 0, 0}, {0, 5, 0, 0}, {0, -1, 180, 0}, {1, 0, 90, 0}, {-1, 0, 270, 0},
      {1, 1, 45, 1e-7}, {1, -1, 135, 1e-7}, {-1, -1, 225, 1e-7}, {-1, 1, 315, 1e-7},
  };
  // The bearing runs clockwise from +v: (1, 0) gives 90 and (1, -1) gives 135; (0, 0) gives 0.
  for (const auto& c : cases) EXPECT_NEAR(m.CalculateTheta(c.u, c.v), c.theta, c.tolerance) << c.u << " " << c.v;
  // Pi is 3.141592654, so a 45-degree vector lies a few billionths of a degree short of 45.
  const double diagonal = m.CalculateTheta(1, 1);
  EXPECT_LT(diagonal, 45);
  EXPECT_GT(diagonal, 45 - 1e-7);
}

using ArrowHead = OpenedModel;

TEST_F(ArrowHead, OffsetsOfBothBarbs) {
  // Each barb is 8 long, since 4² + 6.928² ≈ 64; 360 gives the same barbs as 0, and -90 the same
  // as 270.
  const struct { double a, x1, y1, x2, y2; } arrows[] = {
      {0, -4.000, -6.928, 4.000, -6.928},   {90, 6.928, -4.000, 6.928, 4.000},
      {180, 4.000, 6.928, -4.000, 6.928},   {270, -6.928, 4.000, -6.928, -4.000},
      {53, 3.126, -7.364, 7.940, -0.975},   {360, -4.000, -6.928, 4.000, -6.928},
      {-90, -6.928, 4.000, -6.928, -4.000},
  };
  for (const auto& a : arrows) {
    m.CalculateArrowHead(a.a);
    EXPECT_NEAR(m.aX1, a.x1, Decimals(3)) << a.a;
    EXPECT_NEAR(m.aY1, a.y1, Decimals(3)) << a.a;
    EXPECT_NEAR(m.aX2, a.x2, Decimals(3)) << a.a;
    EXPECT_NEAR(m.aY2, a.y2, Decimals(3)) << a.a;
  }
}

}  // namespace
}  // namespace orsolan::test
