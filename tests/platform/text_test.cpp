#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

#include "model/Numeric.h"
#include "platform/Text.h"
#include "support/QtPrinters.h"

using orsolan::Format;
using orsolan::Str;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct FormatCase {
  double value;
  const char* pattern;
  const char* text;
};

const FormatCase kFormatCases[] = {
      // Read-outs of the sliders.
      {15.1, "-##.0", "15.1"},
      {450 / 10.0 - 30, "-##.0", "15.0"},
      {-5.0, "-##.0", "-5.0"},
      {1 / 10.0 - 30, "-##.0", "-29.9"},
      {0.5, "-##.0", ".5"},
      {100 / 10.0, "##.0", "10.0"},
      {100 / 100.0, "#.00", "1.00"},
      {1013, "####", "1013"},
      {200, "####", "200"},
      // "#" before the point is optional: no leading zero.
      {0.85, "#.000", ".850"},
      {0, "#.00", ".00"},
      {0.4, "#.0", ".4"},
      {0, "-##.0", ".0"},
      // Integer digits are never cut.
      {-120, "-##", "-120"},
      {-105.5, "-##", "-106"},
      {12.3456, "##.000", "12.346"},
      {-17.254, "-###.00", "-17.25"},
      {50.4, "###", "50"},
      // Rounding: half away from zero, on the value's exact digits.
      {2.5, "#", "3"},
      {-2.5, "-#", "-3"},
      {0.125, "#.00", ".13"},
      {-3.05, "-##.0", "-3.0"},  // -3.05 is stored as -3.0499999...
      {0.96, "#.0", "1.0"},
      {9.996, "#.00", "10.00"},
      // Signs.
      {2.4, "+##.0", "+2.4"},
      {-2.4, "+##.0", "-2.4"},
      {0, "+##.0", "+.0"},
      // The sign is the value's, also when the digits round to zero.
      {-0.004, "+#.00", "-.00"},
      {0.004, "+#.00", "+.00"},
      {-0.04, "-##.0", "-.0"},
      {-0.04, "##.0", "-.0"},
      {-0.0, "+#.00", "+.00"},  // minus zero is not below zero
      {-0.0, "-##.0", ".0"},
      {-1.5, "##.0", "-1.5"},  // no sign in the pattern: the minus still shows
      // Required digits and literals.
      {3.14159, "0.00", "3.14"},
      {0.5, "0.0", "0.5"},
      {7, "000", "007"},
      {1.5, "#.##", "1.5"},
      {2, "#.##", "2."},
      {25, "## km", "25 km"},
};

void ExpectFormatTable() {
  for (const FormatCase& c : kFormatCases) {
    EXPECT_EQ(Format(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.text))
        << c.value << " through " << c.pattern;
  }
}

struct StrCase {
  double value;
  const char* text;
};

const StrCase kStrCases[] = {
    {1013, "1013"}, {-105, "-105"}, {0, "0"},       {-0.0, "0"},     {15 / 10.0, "1.5"},
    {10 / 10.0, "1"}, {0.1 + 0.2, "0.3"}, {-2.75, "-2.75"}, {1e20, "1e+20"},
    {12.345678912, "12.34568"}, {kNaN, "NaN"},  {kInf, "INF"},   {-kInf, "-INF"},
};

void ExpectStrTable() {
  for (const StrCase& c : kStrCases) EXPECT_EQ(Str(c.value), QString::fromLatin1(c.text)) << c.value;
}

// Sets the C library's locale to one that writes a decimal comma for as long as it
// lives, and puts the one before it back afterwards.
class CommaLocale {
 public:
  CommaLocale() {
    const char* current = std::setlocale(LC_ALL, nullptr);
    before_ = current ? current : "C";
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8"}) {
      if (std::setlocale(LC_ALL, name) && std::string(std::localeconv()->decimal_point) == ",") {
        name_ = name;
        return;
      }
    }
    std::setlocale(LC_ALL, before_.c_str());
  }
  ~CommaLocale() { std::setlocale(LC_ALL, before_.c_str()); }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  bool Active() const { return !name_.empty(); }
  const std::string& Name() const { return name_; }

 private:
  std::string before_;
  std::string name_;
};

}  // namespace

TEST(Format, PatternsOfTheProgram) { ExpectFormatTable(); }

TEST(Format, ValuesThatAreNotNumbers) {
  EXPECT_EQ(Format(kNaN, "-##.0"), "NaN");
  EXPECT_EQ(Format(kInf, "##.00"), "INF");
  EXPECT_EQ(Format(-kInf, "-##.0"), "-INF");
  // A huge value prints all its digits.
  EXPECT_EQ(Format(1e20, "#"), "100000000000000000000");
}

TEST(Str, DefaultNumberText) {
  ExpectStrTable();
  // Whole numbers of any type.
  EXPECT_EQ(Str(1013), "1013");
  EXPECT_EQ(Str(orsolan::Integer{-90}), "-90");
}

TEST(Text, LineBreaksAndCharacters) {
  const QString cr = orsolan::Chr(13);
  ASSERT_EQ(cr, QString(QChar(13)));
  EXPECT_EQ(orsolan::WithLineBreaks("a" + cr + cr + "b"), "a\n\nb");
  EXPECT_EQ(orsolan::Chr(0xBA), QString::fromUtf8("º"));
  EXPECT_EQ(orsolan::Chr(-1), QString());
  EXPECT_EQ(orsolan::Chr(0x110000), QString());
}

// A user whose locale writes a decimal comma sees the same texts: the point stays a
// point and no digits run on.
TEST(Format, NumbersReadTheSameUnderACommaDecimalLocale) {
  const CommaLocale comma;
  if (!comma.Active())
    GTEST_SKIP() << "no comma-decimal locale can be set here (make one with "
                    "`localedef -i de_DE -f UTF-8 de_DE.UTF-8`)";
  SCOPED_TRACE(comma.Name());
  ExpectFormatTable();
  ExpectStrTable();
  EXPECT_EQ(Format(450 / 10.0 - 30 + 0.2, "-##.0"), "15.2");
  EXPECT_EQ(Format(1013, "####.0"), "1013.0");
}
