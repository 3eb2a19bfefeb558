#include "platform/Text.h"

#include "model/NumberText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace orsolan {

QString Chr(int code) {
  if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  const char32_t c = static_cast<char32_t>(code);
  return QString::fromUcs4(&c, 1);
}

QString WithLineBreaks(const QString& text) {
  QString out = text;
  out.replace(kCR, QChar(u'\n'));
  return out;
}

namespace {

QString NonFiniteText(double value) {
  if (std::isnan(value)) return QStringLiteral("NaN");
  return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// The exact decimal digits of |value| with `decimals` digits after the point,
// rounded half away from zero: integer digits (no leading zeros, empty for 0) and
// exactly `decimals` fraction digits.
struct Digits {
  std::string whole;
  std::string fraction;
};

Digits RoundedDigits(double value, int decimals) {
  // Enough extra digits that the first dropped digit is exact for any double.
  constexpr int kExtra = 40;
  const double a = std::fabs(value);
  const int precision = decimals + kExtra;
  // A finite double has at most 309 digits before the point. std::to_chars writes
  // the same digits in every locale, with '.' as the point.
  std::string text(static_cast<std::size_t>(precision) + 320, '\0');
  const auto written = std::to_chars(text.data(), text.data() + text.size(), a, std::chars_format::fixed, precision);
  text.resize(static_cast<std::size_t>(written.ptr - text.data()));

  const std::size_t point = text.find('.');
  std::string digits = text.substr(0, point) + text.substr(point + 1, static_cast<std::size_t>(decimals));
  const char firstDropped = text[point + 1 + static_cast<std::size_t>(decimals)];
  if (firstDropped >= '5') {
    std::size_t i = digits.size();
    while (i > 0) {
      --i;
      if (digits[i] == '9') {
        digits[i] = '0';
      } else {
        ++digits[i];
        break;
      }
      if (i == 0) digits.insert(digits.begin(), '1');
    }
  }
  Digits out;
  const std::size_t wholeLen = digits.size() - static_cast<std::size_t>(decimals);
  out.whole = digits.substr(0, wholeLen);
  out.fraction = digits.substr(wholeLen);
  const std::size_t firstNonZero = out.whole.find_first_not_of('0');
  out.whole = firstNonZero == std::string::npos ? std::string() : out.whole.substr(firstNonZero);
  return out;
}

bool IsDigitPlace(QChar c) { return c == u'#' || c == u'0'; }

}  // namespace

namespace detail {

QString StrText(double value) { return QString::fromStdString(orsolan::Str(value)); }

}  // namespace detail

QString Format(double value, const QString& pattern) {
  if (!std::isfinite(value)) return NonFiniteText(value);

  QString body = pattern;
  QChar signMode;
  if (!body.isEmpty() && (body[0] == u'-' || body[0] == u'+')) {
    signMode = body[0];
    body.remove(0, 1);
  }
  const qsizetype point = body.indexOf(u'.');
  const QString wholePattern = point < 0 ? body : body.left(point);
  const QString fractionPattern = point < 0 ? QString() : body.mid(point + 1);

  int decimals = 0;
  for (QChar c : fractionPattern) decimals += IsDigitPlace(c) ? 1 : 0;
  const Digits digits = RoundedDigits(value, decimals);

  // Integer part: a '0' place makes every place from it to the point required.
  int places = 0;
  int required = 0;
  for (QChar c : wholePattern) {
    if (!IsDigitPlace(c)) continue;
    ++places;
    if (c == u'0' || required > 0) ++required;
  }
  std::string whole = digits.whole;
  if (static_cast<int>(whole.size()) < required) whole.insert(0, static_cast<std::size_t>(required) - whole.size(), '0');

  // Fill the places from the right; digits beyond the places go in front of the first.
  QString wholeText;
  int digitIndex = static_cast<int>(whole.size()) - 1;
  int placesLeft = places;
  for (qsizetype i = wholePattern.size() - 1; i >= 0; --i) {
    const QChar c = wholePattern[i];
    if (!IsDigitPlace(c)) {
      wholeText.prepend(c);
      continue;
    }
    --placesLeft;
    if (placesLeft == 0) {
      while (digitIndex >= 0) wholeText.prepend(QChar(whole[static_cast<std::size_t>(digitIndex--)]));
    } else if (digitIndex >= 0) {
      wholeText.prepend(QChar(whole[static_cast<std::size_t>(digitIndex--)]));
    }
  }
  if (places == 0) {
    // A pattern without digit places before the point still shows the whole digits.
    QString lead;
    while (digitIndex >= 0) lead.prepend(QChar(whole[static_cast<std::size_t>(digitIndex--)]));
    wholeText.prepend(lead);
  }

  // Fraction: optional places drop trailing zeros from the right.
  std::string fraction = digits.fraction;
  {
    int place = decimals;
    for (qsizetype i = fractionPattern.size() - 1; i >= 0 && place > 0; --i) {
      const QChar c = fractionPattern[i];
      if (!IsDigitPlace(c)) continue;
      if (c != u'#' || fraction[static_cast<std::size_t>(place - 1)] != '0') break;
      fraction.erase(static_cast<std::size_t>(place - 1), 1);
      --place;
    }
  }
  QString fractionText;
  std::size_t next = 0;
  for (QChar c : fractionPattern) {
    if (!IsDigitPlace(c)) {
      fractionText.append(c);
    } else if (next < fraction.size()) {
      fractionText.append(QChar(fraction[next++]));
    }
  }

  // The sign is the value's own, also when its rounded digits are all zero; minus
  // zero is not below zero and reads as zero.
  QString out;
  if (value < 0) {
    out.append(u'-');
  } else if (signMode == u'+') {
    out.append(u'+');
  }
  out.append(wholeText);
  if (point >= 0) out.append(u'.');
  out.append(fractionText);
  return out;
}

}  // namespace orsolan
