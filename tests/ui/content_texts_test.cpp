// The teaching texts and the pure builders of the tab texts and the Big Ideas texts.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <climits>

#include "content/TeachingContent.h"

namespace orsolan::content {
namespace {

// One and two copies of kCR, the break the builders put between lines; the expected texts below
// use CRCR for an empty line between paragraphs and CR for a plain line break.
const QString CR(1, kCR);
const QString CRCR(2, kCR);

// One row per tab: questions is the count QuestionCount must report, and bigIdeas the number of
// paragraphs BigIdeasParagraphs must return.
struct TabCase {
  Tab tab;
  const char* name;
  int questions;
  int bigIdeas;
};

// The rows every EachTab test runs over; each name becomes the suffix of a generated test name
// through Name, so names must stay unique and valid as identifiers.
const TabCase kTabs[] = {
    {Tab::VerticalAtmosphere, "VerticalAtmosphere", 10, 11}, {Tab::IdealGasLaw, "IdealGasLaw", 14, 6},
    {Tab::CloudBasics, "CloudBasics", 10, 4},                {Tab::Buoyancy, "Buoyancy", 7, 3},
    {Tab::Mountains, "Mountains", 4, 2},                     {Tab::Convergence, "Convergence", 6, 6},
};

class EachTab : public ::testing::TestWithParam<TabCase> {};

// Name generator for INSTANTIATE_TEST_SUITE_P: the row's name labels its test instead of a running
// number.
std::string Name(const ::testing::TestParamInfo<TabCase>& info) { return info.param.name; }

// No line breaks of any kind inside a single paragraph or question.
bool HasBreak(const QString& s) {
  // Three kinds of break count here: the builders' kCR, a line feed, and the Unicode paragraph
  // separator U+2029.
  return s.contains(kCR) || s.contains(QLatin1Char('\n')) || s.contains(QChar::ParagraphSeparator);
}

TEST_P(EachTab, EveryChallengeHasOneLineQuestionAndAnswerOpeningWithAnswer) {
  const TabCase c = GetParam();
  // The row's question count must match the builder's before questions 1..N are read; on a
  // mismatch the loop below would check the wrong range, so the test stops.
  ASSERT_EQ(QuestionCount(c.tab), c.questions);
  // Each question is over 20 characters and one line; each answer is one to three non-empty,
  // single-line paragraphs, the first opening with "Answer: ".
  for (int k = 1; k <= c.questions; ++k) {
    SCOPED_TRACE(k);
    const QString q = Question(c.tab, k);
    EXPECT_GT(q.size(), 20);
    EXPECT_FALSE(HasBreak(q));
    const QStringList a = Answer(c.tab, k);
    ASSERT_FALSE(a.isEmpty());
    EXPECT_LE(a.size(), 3);
    EXPECT_TRUE(a.first().startsWith(QStringLiteral("Answer: ")));
    for (const QString& p : a) {
      EXPECT_FALSE(p.isEmpty());
      EXPECT_FALSE(HasBreak(p));
    }
  }
  // Far outside, also where a narrowing to int would wrap round to a question.
  for (Integer k : {Integer{INT_MIN}, Integer{-1}, Integer{0}, Integer{c.questions + 1}, Integer{INT_MAX},
                    (Integer{1} << 32) + 1}) {
    // Out-of-range indices give empty text. (1 << 32) + 1 cut to 32 bits is 1, a real question, so
    // both builders must reject it instead of returning question 1.
    EXPECT_TRUE(Question(c.tab, k).isEmpty()) << k;
    EXPECT_TRUE(Answer(c.tab, k).isEmpty()) << k;
  }
  // Big Ideas paragraphs: exactly the row's count, each non-empty and a single line.
  const QStringList ideas = BigIdeasParagraphs(c.tab);
  EXPECT_EQ(ideas.size(), c.bigIdeas);
  for (const QString& p : ideas) EXPECT_FALSE(p.isEmpty() || HasBreak(p));
}

// The popup index selects the introduction (0), a question (1..N) or nothing; the whole
// text, whatever it is, is grey Helvetica 18 in three steps over its full length.
TEST_P(EachTab, InfoTextFollowsThePopupIndexAndIsStyledWhole) {
  const TabCase c = GetParam();
  // k runs from -1 to N + 2, so both sides outside 0..N are covered; there the expected text stays
  // empty.
  for (int k = -1; k <= c.questions + 2; ++k) {
    SCOPED_TRACE(k);
    const StyledText t = InfoText(c.tab, k);
    QString expected;
    if (k == 0) expected = IntroductionBlock(c.tab);
    else if (k >= 1 && k <= c.questions) expected = Question(c.tab, k);
    EXPECT_EQ(t.text, expected);
    // n is the text's length, so each of the three runs spans it all; vector equality also fixes
    // their count and their order: size, then colour, then font.
    const int n = static_cast<int>(t.text.size());
    const std::vector<StyleRun> runs = {StyleRun::Size(0, n, 18), StyleRun::TextColor(0, n, RGB(100, 100, 100)),
                                        StyleRun::Font(0, n, QStringLiteral("Helvetica"))};
    EXPECT_EQ(t.runs, runs);
  }
  const QString intro = IntroductionBlock(c.tab);
  // The icon hint appears once in the introduction, and the block never opens with a break.
  EXPECT_EQ(intro.count(IconHint()), 1);
  EXPECT_FALSE(intro.startsWith(kCR));
}

TEST_P(EachTab, BigIdeasTextPutsTheAnswerBeforeTheOnlyBoldRun) {
  const TabCase c = GetParam();
  // The Big Ideas part: heading, empty line, then the paragraphs with an empty line between them
  // and no break after the last.
  const QString ideas = BigIdeasHeading() + CRCR + BigIdeasParagraphs(c.tab).join(CRCR);
  for (int k = -1; k <= c.questions + 1; ++k) {
    SCOPED_TRACE(k);
    QString answer;
    // Each answer paragraph is followed by an empty line. With paragraphs "A" and "B" the answer
    // is "A" CRCR "B" CRCR, 6 characters, so the heading starts at 6.
    for (const QString& p : Answer(c.tab, k)) answer += p + CRCR;
    // Only an index outside 1..N leaves the answer empty; then the text begins with the heading.
    EXPECT_EQ(answer.isEmpty(), k < 1 || k > c.questions);
    const StyledText t = BigIdeasText(c.tab, k);
    EXPECT_EQ(t.text, answer + ideas);
    EXPECT_FALSE(t.text.endsWith(kCR));
    const int n = static_cast<int>(t.text.size());
    // at is the answer's length, so the 9-character bold run covers exactly "Big Ideas" (checked
    // below); with no answer it starts at 0.
    const int at = static_cast<int>(answer.size());
    const std::vector<StyleRun> runs = {StyleRun::Bold(at, 9, true), StyleRun::Size(0, n, 20),
                                        StyleRun::Font(0, n, QStringLiteral("Helvetica"))};
    EXPECT_EQ(t.runs, runs);
    EXPECT_EQ(t.text.mid(at, 9), QStringLiteral("Big Ideas"));
  }
}

INSTANTIATE_TEST_SUITE_P(Content, EachTab, ::testing::ValuesIn(kTabs), Name);

// Every text that the builders can produce, for the checks that hold for all of them.
QStringList EveryText() {
  // Every tab's introduction for variables 0 and 1, each question's Big Ideas text and info text,
  // then the Overview text.
  QStringList all;
  for (const TabCase& c : kTabs) {
    all << IntroductionBlock(c.tab, 0, 1);
    for (int k = 1; k <= c.questions; ++k) all << BigIdeasText(c.tab, k).text << InfoText(c.tab, k).text;
  }
  all << OverviewBigIdeasText().text;
  return all;
}

// Positions count QString characters; they equal code points only while no text needs
// a surrogate pair. Degrees are the masculine ordinal "º" (U+00BA) and nothing else.
TEST(ContentTexts, UseOneCharacterPerCodePointAndTheOrdinalDegreeSign) {
  for (const QString& s : EveryText()) {
    // toUcs4 has fewer elements than the QString only when some character takes a surrogate pair;
    // equal sizes keep run positions equal to code points.
    EXPECT_EQ(s.toUcs4().size(), s.size());
    // U+00B0 is the degree sign, which these texts must not use.
    EXPECT_FALSE(s.contains(QChar(0x00B0))) << s.toStdString();
    EXPECT_FALSE(s.contains(QLatin1Char('\n')));
  }
  const StyledText t = InfoText(Tab::IdealGasLaw, 4);
  ASSERT_TRUE(t.text.contains(QStringLiteral("20ºC")));
  // A UTF-8 byte count would be longer; the runs count characters.
  EXPECT_LT(t.runs[0].length, t.text.toUtf8().size());
  EXPECT_EQ(t.runs[0].length, t.text.size());
}

TEST(ContentTexts, FixedTextsAreExact) {
  EXPECT_EQ(IconHint(), QStringLiteral("Answers to Challenges available by clicking the Quandrel icon."));
  EXPECT_EQ(BigIdeasHeading(), QStringLiteral("Big Ideas"));
  EXPECT_EQ(OverviewSectionTitles(),
            QStringList({"Evolution of Earth's Atmosphere Over Time", "Major Gases in Earth's Current Atmosphere",
                         "Clouds", "Precipitation", "Water Cycle"}));

  // Ideal Gas Law: the gas-law line, an empty line, five lines joined by single breaks.
  const QString b = IntroductionBlock(Tab::IdealGasLaw);
  // Ideal Gas Law: icon hint, empty line, the gas-law line, empty line, then the five variable
  // lines with single breaks between them.
  EXPECT_TRUE(b.endsWith(CRCR + IconHint() + CRCR + "Calculations are based on the Ideal Gas Law:  PV = nRT" + CRCR +
                         "P = air pressure" + CR + "V = parcel volume" + CR + "n = number of molecules" + CR +
                         "R = gas constant" + CR + "T = temperature"));

  const QString c = IntroductionBlock(Tab::CloudBasics);
  EXPECT_TRUE(c.endsWith(CRCR + "To change altitude, use the pressure scrollbar or drag the parcel on the y-axis." +
                         CRCR + IconHint()));
  EXPECT_TRUE(IntroductionBlock(Tab::Buoyancy).endsWith(CRCR + IconHint()));
  EXPECT_TRUE(IntroductionBlock(Tab::Convergence).endsWith(CRCR + IconHint()));
  EXPECT_TRUE(IntroductionBlock(Tab::Convergence).startsWith(QStringLiteral("Convergence is air moving toward")));
  // Mountains: the icon hint, then the note on the precipitation model closes the block.
  const QString e = IntroductionBlock(Tab::Mountains);
  // The hint, with an empty line on each side, must have text before it (index above 0).
  const int hint = static_cast<int>(e.indexOf(CRCR + IconHint() + CRCR));
  ASSERT_GT(hint, 0);
  // The text from the hint on must mention "Precipitation", so that note comes after the hint.
  EXPECT_TRUE(e.mid(hint).contains(QStringLiteral("Precipitation")));
  // Only the two empty lines around the hint: none elsewhere in the block.
  EXPECT_EQ(e.count(CRCR), 2);

  // Openings and standalone paragraphs of the big ideas.
  EXPECT_EQ(BigIdeasParagraphs(Tab::Mountains).first(), QStringLiteral("This scenario of rising air is due to orographic lifting."));
  EXPECT_EQ(BigIdeasParagraphs(Tab::VerticalAtmosphere).at(2),
            QStringLiteral("Pressure = weight / area = mass * g / area = kg * m/s^2 / m^2 = kg / (m * s^2)"));
  EXPECT_TRUE(BigIdeasParagraphs(Tab::IdealGasLaw).at(3).startsWith(QStringLiteral("Saturation and Condensation:")));
  EXPECT_TRUE(BigIdeasParagraphs(Tab::Buoyancy).at(2).startsWith(QStringLiteral("Neutral buoyancy:")));
  EXPECT_TRUE(Answer(Tab::IdealGasLaw, 9).first().startsWith(QStringLiteral("Answer: Key: ")));
  // Formula line between empty lines in the window; Mountains text starts its ideas with
  // the one-sentence paragraph and an empty line.
  EXPECT_TRUE(BigIdeasText(Tab::VerticalAtmosphere, 0).text.contains(
      CRCR + "Pressure = weight / area = mass * g / area = kg * m/s^2 / m^2 = kg / (m * s^2)" + CRCR));
  // Index 0 gives no answer, so the text begins with the heading and then the one-sentence opening
  // paragraph.
  EXPECT_TRUE(BigIdeasText(Tab::Mountains, 0).text.startsWith(
      "Big Ideas" + CRCR + "This scenario of rising air is due to orographic lifting." + CRCR));
}

TEST(ContentTexts, MultiParagraphAnswers) {
  const struct {
    Tab tab;
    int k, paragraphs;
  } cases[] = {{Tab::VerticalAtmosphere, 9, 3}, {Tab::Buoyancy, 2, 3}, {Tab::Buoyancy, 3, 3},
               {Tab::Mountains, 2, 2},          {Tab::Mountains, 4, 2}};
  // Answers that take more than one paragraph, with their paragraph counts.
  for (const auto& c : cases) {
    EXPECT_EQ(Answer(c.tab, c.k).size(), c.paragraphs) << c.k;
    // In the window each paragraph is followed by an empty line.
    const QString text = BigIdeasText(c.tab, c.k).text;
    // The text before the heading is the answer alone; every paragraph ends with an empty line, so
    // counting CRCR gives the paragraph count.
    EXPECT_EQ(text.left(text.indexOf(QStringLiteral("Big Ideas"))).count(CRCR), c.paragraphs);
  }
}

// Vertical Atmosphere: the definitions of the two chosen variables follow the icon hint.
TEST(ContentTexts, VerticalAtmosphereIntroductionFollowsTheVariablePopups) {
  // Labels in popup order: VariableDefinition(i) must open with labels[i] and a space.
  const QStringList labels = {"Temperature:", "Dew Point Temperature:", "Relative Humidity:",
                              "Mixing Ratio:",  "Density:",               "Pressure:"};
  for (int i = 0; i < labels.size(); ++i) {
    EXPECT_TRUE(VariableDefinition(i).startsWith(labels[i] + ' ')) << i;
    // Each definition ends with a full stop and an empty line; a kCR count of 2 means those are
    // its only breaks.
    EXPECT_TRUE(VariableDefinition(i).endsWith(QStringLiteral(".") + CRCR)) << i;
    EXPECT_EQ(VariableDefinition(i).count(kCR), 2);
  }
  // 6 and 7 give no definition; (1 << 32) + 2 cut to 32 bits would be 2, a real variable, and must
  // still give empty text.
  for (Integer i : {Integer{INT_MIN}, Integer{-1}, Integer{6}, Integer{7}, (Integer{1} << 32) + 2})
    EXPECT_TRUE(VariableDefinition(i).isEmpty()) << i;

  // Both variables at 6 add no definition, so head is the part common to all the blocks below; it
  // ends with the hint and an empty line.
  const QString head = IntroductionBlock(Tab::VerticalAtmosphere, 6, 6);
  // As created: temperature, then dew point; the block ends with an empty line.
  const QString created = IntroductionBlock(Tab::VerticalAtmosphere, 0, 1);
  EXPECT_TRUE(created.endsWith(CRCR + IconHint() + CRCR + VariableDefinition(0) + VariableDefinition(1)));
  EXPECT_EQ(InfoText(Tab::VerticalAtmosphere, 0).text, created);
  // Both on one variable: its definition once.
  EXPECT_EQ(IntroductionBlock(Tab::VerticalAtmosphere, 3, 3), head + VariableDefinition(3));
  // Second on "None": only the first.
  EXPECT_EQ(IntroductionBlock(Tab::VerticalAtmosphere, 4, 6), head + VariableDefinition(4));
  // Definitions follow the argument order, 5 then 2, not popup order.
  EXPECT_EQ(IntroductionBlock(Tab::VerticalAtmosphere, 5, 2), head + VariableDefinition(5) + VariableDefinition(2));
  EXPECT_TRUE(head.endsWith(CRCR + IconHint() + CRCR));
  // A question does not depend on the variables.
  EXPECT_EQ(InfoText(Tab::VerticalAtmosphere, 3, 0, 1).text, InfoText(Tab::VerticalAtmosphere, 3, 5, 6).text);
}

TEST(ContentTexts, OverviewBigIdeasHasTitledSectionsAndOnlyTheHeadingBold) {
  const StyledText t = OverviewBigIdeasText();
  // Heading, empty line, the introduction; each of the five sections then adds an empty line, its
  // title, one break and its body.
  QString expected = "Big Ideas" + CRCR + OverviewIntroduction();
  const QStringList titles = OverviewSectionTitles();
  for (int s = 1; s <= 5; ++s) {
    ASSERT_FALSE(OverviewSection(s).isEmpty());
    expected += CRCR + titles[s - 1] + CR + OverviewSection(s);
  }
  EXPECT_EQ(t.text, expected);
  EXPECT_FALSE(t.text.endsWith(kCR));
  // Sections exist only for 1..5; 0 and 6 give empty text.
  EXPECT_TRUE(OverviewSection(0).isEmpty());
  EXPECT_TRUE(OverviewSection(6).isEmpty());
  const int n = static_cast<int>(t.text.size());
  // Only the heading at 0 is bold; size 20 and Helvetica span the whole text.
  const std::vector<StyleRun> runs = {StyleRun::Bold(0, 9, true), StyleRun::Size(0, n, 20),
                                      StyleRun::Font(0, n, QStringLiteral("Helvetica"))};
  EXPECT_EQ(t.runs, runs);
}

// The numbers that the questions and answers must state, as written.
TEST(ContentTexts, StatedNumbersArePresent) {
  // answer picks the joined answer paragraphs or the question as the text to search for the
  // numbers.
  const struct {
    Tab tab;
    int k;
    bool answer;
    QStringList numbers;
  } cases[] = {
      {Tab::VerticalAtmosphere, 2, true, {"6.5ºC / km"}},
      {Tab::VerticalAtmosphere, 5, false, {"kg / m^3"}},
      {Tab::VerticalAtmosphere, 8, false, {"0% RH", "100% RH"}},
      {Tab::VerticalAtmosphere, 10, false, {"31 January 2019"}},
      {Tab::IdealGasLaw, 4, false, {"20ºC", "1%"}},
      {Tab::IdealGasLaw, 4, true, {"1%", "2.2%", "0.4%", "6.28", "8.83", "11.40", "13.99 g/kg", "2.55", "2.57", "2.59"}},
      {Tab::IdealGasLaw, 5, false, {"20ºC", "1%"}},
      {Tab::IdealGasLaw, 5, true, {"7.1", "12.1", "15.9", "19.0ºC"}},
      {Tab::IdealGasLaw, 6, false, {"20ºC", "10ºC"}},
      {Tab::IdealGasLaw, 6, true, {"10ºC", "0.01%"}},
      {Tab::IdealGasLaw, 7, false, {"1013 mb", "30ºC", "-5.5ºC", "613 mb", "100 mb"}},
      {Tab::IdealGasLaw, 7, true, {"1.4, 1.5, 1.7 and 1.9ºC", "1013", "613 mb"}},
      {Tab::IdealGasLaw, 9, true, {"0.2683"}},
      {Tab::IdealGasLaw, 11, false, {"100%"}},
      {Tab::IdealGasLaw, 13, false, {"30ºC", "13.3ºC", "40.8ºC", "500 mb", "23.8ºC", "7.1ºC", "43.4ºC"}},
      {Tab::IdealGasLaw, 13, true, {"792 mb", "792 and 500 mb"}},
      {Tab::IdealGasLaw, 14, false, {"500 mb", "600 mb", "8.6ºC", "9.9ºC"}},
      {Tab::CloudBasics, 1, true, {"9.8ºC/km"}},
      {Tab::CloudBasics, 2, true, {"2ºC/km"}},
      {Tab::CloudBasics, 5, true, {"9.8ºC/km", "2ºC/km", "8ºC/km"}},
      {Tab::CloudBasics, 7, false, {"10ºC", "30ºC", "20ºC", "6.1ºC", "500 mb"}},
      {Tab::CloudBasics, 7, true, {"2.5 km", "757 mb", "1.2 km", "874 mb", "10ºC", "6.1ºC"}},
      {Tab::CloudBasics, 8, true, {"9.8ºC/km"}},
      {Tab::CloudBasics, 9, false, {"20ºC", "10ºC", "900 mb", "500 mb"}},
      {Tab::CloudBasics, 10, false, {"200 mb"}},
      {Tab::Mountains, 3, false, {"7 km", "25ºC", "1 g/kg"}},
      {Tab::Mountains, 3, true, {"2ºC", "6 to 8%"}},
      {Tab::Mountains, 4, true, {"30ºC", "1 km"}},
      {Tab::Convergence, 2, true, {"60ºS", "reach past 83ºN."}},
  };
  for (const auto& c : cases) {
    // Paragraphs joined with spaces, so one contains check covers every paragraph of the answer.
    const QString text = c.answer ? Answer(c.tab, c.k).join(' ') : Question(c.tab, c.k);
    for (const QString& number : c.numbers)
      EXPECT_TRUE(text.contains(number)) << static_cast<int>(c.tab) << " " << c.k << " " << number.toStdString();
  }
  const struct {
    Tab tab;
    int paragraph;
    QStringList numbers;
  } ideas[] = {
      {Tab::VerticalAtmosphere, 4, {"1.01325 bar", "1013.25 mb", "1 hPa = 1 mb", "1 kg / (m * s^2) = 0.01 hPa = 0.01 mb"}},
      {Tab::VerticalAtmosphere, 7, {"30ºN to 30ºS"}},
      {Tab::VerticalAtmosphere, 8, {"90º to 60º"}},
      {Tab::VerticalAtmosphere, 9, {"30º to 60º"}},
      {Tab::IdealGasLaw, 3, {"9.8ºC / km", "2ºC / km"}},
      {Tab::CloudBasics, 1, {"T = Td", "100%", "9.8ºC/km", "2ºC/km", "8ºC/km"}},
      {Tab::Convergence, 5, {"60ºN", "60ºS"}},
      {Tab::Convergence, 6, {"30ºN", "30ºS", "60º"}},
  };
  // paragraph counts from 1, so the list is read at paragraph - 1.
  for (const auto& c : ideas)
    for (const QString& number : c.numbers)
      EXPECT_TRUE(BigIdeasParagraphs(c.tab).at(c.paragraph - 1).contains(number))
          << static_cast<int>(c.tab) << " " << c.paragraph << " " << number.toStdString();
}

}  // namespace
}  // namespace orsolan::content
