// Moist-air relations. Every exponential is a power of En, and formulas are evaluated in
// the order written so that results match to the last bit.
#include <cmath>
#include <limits>

#include "model/AtmosphereModel.h"

namespace orsolan {

double AtmosphereModel::CalculateVaporPressure(double T) {
  if (T < -40) {
    // Over ice (Buck); the coefficient is the double just below 6.1115.
    return 6.1114999999999995 * std::pow(En, (23.036 - T / 333.7) * (T / (279.82 + T)));
  }
  if (T >= -40) {
    // Over water (Clausius-Clapeyron, 6.113 mb at 0 ºC); the double just below 6.113.
    return 6.1129999999999995 * std::pow(En, (1 / Tk - 1 / (Tk + T)) * 5423);
  }
  return std::numeric_limits<double>::quiet_NaN();  // T is not a number
}

void AtmosphereModel::CalculateMixingRatiosRelativeHumidity(double P, double T, double Td) {
  const double e = CalculateVaporPressure(Td);
  VaporPressure = e;
  const double es = CalculateVaporPressure(T);
  MixingRatio = (epsilonGkG * e) / (P - e);
  const double ws = (epsilonGkG * es) / (P - es);
  RelativeHumidity = (100 * MixingRatio) / ws;
}

double AtmosphereModel::CalculateDewpointTemperature(double P, double w, double T) {
  const double kPa = P / 10;
  const double kgPerKg = w / 1000;
  // The constant follows the air temperature, not the dew point being computed.
  const double k = T < -40 ? 1.0 / 6139 : 1.0 / 5423;
  const double x = (kgPerKg * kPa) / (0.6113 * (kgPerKg + epsilonGG));
  return 1 / (1 / Tk - std::log(x) * k) - Tk;
}

double AtmosphereModel::CalculateAirDensity(double P, double T, double e) {
  return ((P * 100) / (287.053 * (T + Tk))) * (1 - (0.378 * e * 100) / (P * 100));
}

double AtmosphereModel::CalculateVirtualTemperature(double T, double w) {
  return (T + Tk) * (1 + (w / 1000) * 0.61);
}

double AtmosphereModel::CalculateZhypsometric(double z0, double p1, double p2, double Tv1, double Tv2) {
  return z0 + ((Rd / gravity) * (Tv1 + Tv2) / 2) * std::log(p1 / p2) / 1000;
}

void AtmosphereModel::CalculatedTdPsaturated(double P, double T) {
  const double es = CalculateVaporPressure(T) / 10;
  const double kPa = P / 10;
  const double ws = epsilonGG * es / (kPa - es);
  const double cpm = (1 + 1.84 * ws) * Cpd;
  const double a = Lv * Lv * epsilonGG / Rd;
  const double Tabs = T + Tk;
  const double r = ((Rd / cpm) * Tabs + (Lv / cpm) * ws) / (kPa * (1 + a * ws / (cpm * Tabs * Tabs)));
  dTdP = r * 0.1;
}

}  // namespace orsolan
