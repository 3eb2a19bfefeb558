// Surface wind of a latitude band under pressure gradient, Coriolis force and drag.
#include <cmath>

#include "model/AtmosphereModel.h"

namespace orsolan {

// Straight isobars only: the curvature selector and radius play no part.
void AtmosphereModel::CalculateWind(double latitude, double rotation, double height, double gradient,
                                    double /*curvature*/, double /*radius*/) {
  const double h = height;
  Fc = (2 * (2 * Pi / (rotation * 86164))) * std::sin(std::fabs(latitude) * DtR);
  Density = 2.507e-9 * h * h - 0.0001 * h + 1.2117;
  Wgeo = gradient / ((1000 * Density) * Fc);
  const double k = Cd / (Fc * h);

  if (Wgeo * k < 1) {
    // Weak drag: closed form.
    Ufinal = (1 - 0.35 * k * Wgeo) * Wgeo;
    Vfinal = (1 - 0.5 * k * Wgeo) * k * Wgeo * Wgeo;
  } else {
    // Relax in steps of 1200 s toward the balance of Coriolis force and drag; at most 36 steps.
    double U = 0;
    double V = 0;
    double change = 10;
    Integer steps = 0;
    while (change > 0.01) {
      const double s = std::sqrt(U * U + V * V);
      const double U2 = U + 1200 * (Fc * V - Cd * s * U / h);
      const double V2 = V + 1200 * (Fc * (Wgeo - U) - Cd * s * V / h);
      Ufinal = U2;
      Vfinal = V2;
      change = std::sqrt((U2 - U) * (U2 - U) + (V2 - V) * (V2 - V));
      U = U2;
      V = V2;
      if (++steps > 35) break;
    }
  }
  if (latitude < 0) Ufinal = -Ufinal;
}

double AtmosphereModel::CalculateTheta(double u, double v) {
  if (u == 0) return v < 0 ? 180 : 0;
  if (v == 0) return u > 0 ? 90 : 270;
  if (u > 0) return v > 0 ? std::atan(u / v) / DtR : 180 - std::atan(u / (-v)) / DtR;
  return v > 0 ? 360 - std::atan((-u) / v) / DtR : 180 + std::atan(u / v) / DtR;
}

}  // namespace orsolan
