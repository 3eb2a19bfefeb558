#pragma once
// Number-to-text conversion of the program, independent of the C locale.
#include <string>

namespace orsolan {

// The default text of a number:
// - not a number: "NaN"; infinities: "INF" and "-INF";
// - a whole value below 1e15 in magnitude: its digits with no decimal point ("1013",
//   "-22"; minus zero gives "0");
// - any other value: at most 7 significant digits with trailing zeros dropped, in
//   fixed notation when its decimal exponent lies between -4 and 6, otherwise in
//   scientific notation ("12.34568", "0.0001", "1e-05", "1.234568e+07").
std::string Str(double value);

}  // namespace orsolan
