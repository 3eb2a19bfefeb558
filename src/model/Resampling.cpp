// Resampling of a sounding to whole-millibar cells and its linear interpolation by
// altitude and by pressure. A pair of neighbouring levels brackets a value when the value
// lies between them, bounds included; pairs are tried from the surface up.
#include "model/AtmosphereModel.h"

namespace orsolan {
namespace {

// y at x on the line through (x0, y0) and (x1, y1).
double Lerp(double x, double x0, double x1, double y0, double y1) {
  return y0 + (x - x0) * (y1 - y0) / (x1 - x0);
}

// Walks the cells of one resampling of sounding n (N levels) from the surface cell b
// upward, handing fill(b, i, p) each cell b of pressure p with the lowest pair (i, i+1)
// that brackets p. The pair index only rises and the cell index only falls, so this is
// one pass. Returns false, at the first cell that lies outside the arrays, when the walk
// would have to read there.
template <typename Fill>
bool WalkPressureCells(const AtmosphereModel& m, Integer n, Integer N, Integer b, Fill&& fill) {
  Integer i = 1;
  while (i <= N - 1) {
    if (!AtmosphereModel::PressureArray::Contains(b)) return false;
    const double p = m.eP(b);
    if (m.atmVariable(n, i, 1) >= p && p >= m.atmVariable(n, i + 1, 1)) {
      fill(b, i, p);
      --b;
    } else {
      ++i;
    }
  }
  return true;
}

}  // namespace

std::optional<Integer> AtmosphereModel::SoundingLevels(Integer n) const {
  if (n < 1 || n > nProfiles || n > kMaxProfiles) return std::nullopt;
  const Integer levels = nLevels(n);
  if (levels < 0 || levels > kMaxLevels) return std::nullopt;
  return levels;
}

void AtmosphereModel::ConvertAtmProfileToPressureLevels(Integer profile) {
  const auto levels = SoundingLevels(profile);
  if (!levels) return;
  const auto surface = CheckedTrunc(atmVariable(profile, 1, 1));
  if (!surface) return;
  // Check the whole walk first, so that a sounding that would reach outside the arrays
  // changes nothing.
  if (!WalkPressureCells(*this, profile, *levels, *surface, [](Integer, Integer, double) {})) return;

  iSfcP = *surface;
  WalkPressureCells(*this, profile, *levels, *surface, [&](Integer b, Integer i, double p) {
    const double P0 = atmVariable(profile, i, 1);
    const double P1 = atmVariable(profile, i + 1, 1);
    eT(b) = Lerp(p, P0, P1, atmVariable(profile, i, 3), atmVariable(profile, i + 1, 3));
    eZ(b) = Lerp(p, P0, P1, atmVariable(profile, i, 2), atmVariable(profile, i + 1, 2));
    eD(b) = Lerp(p, P0, P1, atmVariable(profile, i, 7), atmVariable(profile, i + 1, 7));
  });
}

double AtmosphereModel::InterpolateProfileData(Integer profile, Integer variable, double altitude) {
  const auto levels = SoundingLevels(profile);
  if (!levels || variable < 0 || variable > kVariables) return 0;
  for (Integer i = 1; i <= *levels - 1; ++i) {
    const double Z0 = atmVariable(profile, i, 2);
    const double Z1 = atmVariable(profile, i + 1, 2);
    if (Z0 <= altitude && altitude <= Z1) {
      return Lerp(altitude, Z0, Z1, atmVariable(profile, i, variable), atmVariable(profile, i + 1, variable));
    }
  }
  return 0;
}

double AtmosphereModel::InterpolatePressureLevelsFromProfiles(Integer profile, double pressure) {
  const auto levels = SoundingLevels(profile);
  if (!levels) return 0;
  for (Integer i = 1; i <= *levels - 1; ++i) {
    const double P0 = atmVariable(profile, i, 1);
    const double P1 = atmVariable(profile, i + 1, 1);
    if (P0 >= pressure && pressure >= P1) {
      return Lerp(pressure, P0, P1, atmVariable(profile, i, 2), atmVariable(profile, i + 1, 2));
    }
  }
  return 0;
}

}  // namespace orsolan
