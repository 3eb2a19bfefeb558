// Offsets of the two barbs of an arrow head, subtracted from the arrow's tip.
#include <cmath>

#include "model/AtmosphereModel.h"

namespace orsolan {

// a: the arrow's screen bearing in degrees, 0 up, growing clockwise. Each barb is 8 px
// long and runs back from the tip at 30 degrees to the shaft.
void AtmosphereModel::CalculateArrowHead(double a) {
  const double t1 = (210 - a) * DtR;
  aX1 = 8 * std::sin(t1);
  aY1 = 8 * std::cos(t1);
  const double t2 = (150 - a) * DtR;
  aX2 = 8 * std::sin(t2);
  aY2 = 8 * std::cos(t2);
}

}  // namespace orsolan
