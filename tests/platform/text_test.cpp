#include <gtest/gtest.h>

#include <limits>

#include "model/Numeric.h"
#include "platform/Text.h"
#include "support/QtPrinters.h"

using orsolan::Format;
using orsolan::Str;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

TEST(Format, PatternsOfTheProgram) {
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  };
  const Case cases[] = {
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
      {-0.004, "+#.00", "+.00"},
      {-0.04, "-##.0", ".0"},  // rounds to zero: no minus
      {-1.5, "##.0", "-1.5"},  // no sign in the pattern: the minus still shows
      // Required digits and literals.
      {3.14159, "0.00", "3.14"},
      {0.5, "0.0", "0.5"},
      {7, "000", "007"},
      {1.5, "#.##", "1.5"},
      {2, "#.##", "2."},
      {25, "## km", "25 km"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Format(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.text))
        << c.value << " through " << c.pattern;
  }
}

TEST(Format, ValuesThatAreNotNumbers) {
  EXPECT_EQ(Format(kNaN, "-##.0"), "NaN");
  EXPECT_EQ(Format(kInf, "##.00"), "INF");
  EXPECT_EQ(Format(-kInf, "-##.0"), "-INF");
  // A huge value prints all its digits.
  EXPECT_EQ(Format(1e20, "#"), "100000000000000000000");
}

TEST(Str, DefaultNumberText) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {1013, "1013"}, {-105, "-105"}, {0, "0"},       {-0.0, "0"},     {15 / 10.0, "1.5"},
      {10 / 10.0, "1"}, {0.1 + 0.2, "0.3"}, {-2.75, "-2.75"}, {1e20, "1e+20"},
      {12.345678912, "12.34568"}, {kNaN, "NaN"},  {kInf, "INF"},   {-kInf, "-INF"},
  };
  for (const Case& c : cases) EXPECT_EQ(Str(c.value), QString::fromLatin1(c.text)) << c.value;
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
