#pragma once
// Text and number conversions in the program's vocabulary.
#include <QString>
#include <type_traits>

namespace orsolan {

// The text of one character code: Chr(13) is the line break that joins multi-line
// texts. A code that is no character gives the empty text.
QString Chr(int code);

// The program's line break, Chr(13).
inline const QChar kCR = QChar(13);

// `text` with every CR (character 13) turned into Qt's line break '\n', one character
// for one, so positions in the text stay the same.
QString WithLineBreaks(const QString& text);

namespace detail {
QString StrText(double value);
}  // namespace detail

// Default number-to-text conversion: the model's Str (model/NumberText.h) as Qt text,
// for any number. Whole values print without a decimal point ("1013", "-90", "0"),
// others with up to 7 significant digits ("1.5", "12.34568"); a value that is not a
// number prints "NaN", infinities "INF" and "-INF". (A template, so that it stays apart
// from the model's std::string Str(double); where both headers are included, a double
// argument reaches the model's.)
template <class T>
  requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
QString Str(T value) {
  return detail::StrText(static_cast<double>(value));
}

// A number through a pattern:
//   "0"  a required digit;
//   "#"  an optional digit, also before the point: 0.85 through "#.000" gives ".850";
//        the digits of the integer part are never cut, "##" prints 1013 as "1013";
//   "."  the decimal point; the value is rounded (half away from zero) to as many
//        decimals as the pattern has digit places after the point;
//   a leading "-" shows a minus sign only for a negative value, a leading "+" the sign
//   of every value ("+" for zero); a pattern without either still shows the minus of a
//   negative value. The sign is the value's own: -0.004 through "+#.00" gives "-.00",
//   while zero and minus zero give "+.00".
//   Every other character passes through where it stands.
// The digits and the point are the same in every locale.
// A value that is not a number gives "NaN", infinities "INF" and "-INF".
QString Format(double value, const QString& pattern);

}  // namespace orsolan
