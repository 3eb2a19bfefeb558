// Parcel ascent in 1-mb steps through the parcel arrays, its buoyancy against the
// resampled sounding, and the look-up of a height in the last ascent. Level k is the
// start (the surface pressure truncated to whole mb); lower indices lie higher up.
#include <cmath>

#include "model/AtmosphereModel.h"
#include "model/NumberText.h"

namespace orsolan {

double AtmosphereModel::DryAdiabat(double P, double Psfc, double Tstart) const {
  return std::pow(P / Psfc, 0.28571) * (Tstart + Tk) - Tk;
}

void AtmosphereModel::CalculateParcelAscent(double Psfc, double T, double Td, Integer top) {
  const auto start = CheckedTrunc(Psfc);
  // Every level visited lies between k and top - 1 (or k - 1 when top lies above k).
  if (!start || *start < 1 || *start > kTopCell || top < 1) return;
  const Integer k = *start;

  // A dew point above the temperature is air saturated at the start.
  if (!std::isnan(Td) && Td >= T) Td = T;
  pT(k) = T;
  pTd(k) = Td;
  pTdry(k) = T;
  ascentStart_ = k;

  if (std::isnan(Td)) {
    AscentWithoutVapour(Psfc, k, top);
    return;
  }

  CalculateMixingRatiosRelativeHumidity(pP(k), pT(k), pTd(k));
  pE(k) = VaporPressure;
  pW(k) = MixingRatio;
  pRH(k) = RelativeHumidity;
  pD(k) = CalculateAirDensity(pP(k), pT(k), pE(k));
  pTv(k) = CalculateVirtualTemperature(pT(k), pW(k));

  // Dry phase: along the dry adiabat with the start's mixing ratio until the relative
  // humidity reaches 100 %. Level top - 1 is forced saturated so the phase always ends.
  Integer i = k;
  if (pT(k) != pTd(k)) {
    while (pRH(i) < 100) {
      --i;
      pT(i) = DryAdiabat(pP(i), Psfc, pT(k));
      pTdry(i) = pT(i);
      pW(i) = pW(i + 1);
      pTd(i) = CalculateDewpointTemperature(pP(i), pW(i), pT(i));
      pE(i) = pP(i) * pW(i) / (pW(i) + epsilonGkG);
      pRH(i) = 100 * pE(i) / CalculateVaporPressure(pT(i));
      pD(i) = CalculateAirDensity(pP(i), pT(i), pE(i));
      pTv(i) = CalculateVirtualTemperature(pT(i), pW(i));
      if (i < top) pRH(i) = 100;
    }
  }
  // The condensation level is the last level found unsaturated. When that is the start
  // itself (saturated there, or its humidity not a number), the first saturated level is
  // the one above the start, so no level below the start is ever read.
  const Integer lcl = i == k ? k : i + 1;
  iLCL = lcl;
  pLCL = static_cast<double>(lcl);

  // Saturated phase: each level from the one below it along the saturated adiabat. The
  // level that first reached saturation in the dry phase is computed again here.
  for (Integer j = lcl - 1; j >= top; --j) {
    CalculatedTdPsaturated(pP(j + 1), pT(j + 1));
    pT(j) = pT(j + 1) - dTdP;
    pTdry(j) = DryAdiabat(pP(j), Psfc, pT(k));
    pTd(j) = pT(j);
    pE(j) = CalculateVaporPressure(pTd(j));
    pW(j) = pE(j) * epsilonGkG / (pP(j) - pE(j));
    pRH(j) = 100;
    pD(j) = CalculateAirDensity(pP(j), pT(j), pE(j));
    pTv(j) = CalculateVirtualTemperature(pT(j), pW(j));
  }
  SumParcelHeights(k, top);
}

void AtmosphereModel::AscentWithoutVapour(double Psfc, Integer k, Integer top) {
  pE(k) = 0;
  pW(k) = 0;
  pRH(k) = 0;
  pD(k) = CalculateAirDensity(pP(k), pT(k), pE(k));
  pTv(k) = pT(k) + Tk;
  for (Integer l = k - 1; l >= top; --l) {
    pT(l) = DryAdiabat(pP(l), Psfc, pT(k));
    pTdry(l) = pT(l);
    pE(l) = 0;
    pW(l) = 0;
    pRH(l) = 0;
    pTd(l) = pTd(k);
    pD(l) = CalculateAirDensity(pP(l), pT(l), pE(l));
    pTv(l) = pT(l) + Tk;
  }
  SumParcelHeights(k, top);
}

void AtmosphereModel::SumParcelHeights(Integer k, Integer top) {
  pZ(k) = 0;
  for (Integer l = k - 1; l >= top; --l) {
    pZ(l) = CalculateZhypsometric(pZ(l + 1), pP(l + 1), pP(l), pTv(l + 1), pTv(l));
  }
}

void AtmosphereModel::CalculateBuoyancyProfile(Integer /*profile*/, Integer top) {
  if (iSfcP >= top && (!PressureArray::Contains(iSfcP) || !PressureArray::Contains(top))) return;
  for (Integer i = iSfcP; i >= top; --i) pB(i) = (eD(i) - pD(i)) * gravity / pD(i);
}

std::optional<AtmosphereModel::HeightHit> AtmosphereModel::FindParcelHeight(double z, Integer top) const {
  // Only the levels of the last ascent, from its start up to top.
  for (Integer i = ascentStart_; i >= top; --i) {
    if (pZ(i) == z) return HeightHit{i, true, pP(i)};
  }
  for (Integer j = ascentStart_; j - 1 >= top; --j) {
    if (pZ(j) < z && z < pZ(j - 1)) {
      // Hypsometric relation from level j up to z, with the layer's mean virtual temperature.
      const double delta = pZ(j) - z;
      const double meanTv = (Rd / gravity) * (pTv(j) + pTv(j - 1)) / 2;
      return HeightHit{j, false, pP(j) * std::pow(En, 1000 * delta / meanTv)};
    }
  }
  return std::nullopt;
}

void AtmosphereModel::ReportHeightNotFound(const std::string& what, double z) {
  if (MsgBox) MsgBox("Problem: a pressure was not calculated for the height of " + what + ", which was " + Str(z) + " km.");
}

void AtmosphereModel::CalculateParcelParameters(double z, Integer top) {
  if (top < 0) return;
  const auto hit = FindParcelHeight(z, top);
  if (!hit) {
    ReportHeightNotFound("air parcel", z);
    zP = static_cast<double>(top);
    return;
  }
  zP = hit->pressure;
  const Integer j = hit->level;
  if (hit->exact) {
    zT = pT(j);
    zTd = pTd(j);
    zRH = pRH(j);
    zW = pW(j);
    zD = pD(j);
    return;
  }
  // Linear in height between level j and the level above it.
  const double delta = pZ(j) - z;
  const double thickness = pZ(j) - pZ(j - 1);
  const auto between = [&](const PressureArray& v) { return v(j) - delta * (v(j) - v(j - 1)) / thickness; };
  zT = between(pT);
  zTd = between(pTd);
  zRH = between(pRH);
  zW = between(pW);
  zD = between(pD);
}

void AtmosphereModel::CalculatePressureLCL(double z, Integer top) {
  if (top < 0) return;
  const auto hit = FindParcelHeight(z, top);
  if (!hit) {
    ReportHeightNotFound("LCL", z);
    pLCL = 40;
    return;
  }
  pLCL = hit->pressure;
}

}  // namespace orsolan
