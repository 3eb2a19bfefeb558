#pragma once
// Texts that several tabs show alike.
#include <QString>

#include "platform/Text.h"

namespace orsolan {

// A temperature as the read-outs show it: "15.1ºC", "-36.5ºC".
inline QString CelsiusText(double degrees) { return Format(degrees, "-##.0") + QStringLiteral("ºC"); }

}  // namespace orsolan
