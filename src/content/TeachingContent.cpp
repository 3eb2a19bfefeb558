/*
 * Reads the teaching texts from resources under ":/content/" and assembles them into styled text
 * for the text areas and the Big Ideas window. Paragraphs splits a resource into paragraphs, and
 * Text rejoins them with an empty line (two kCR). Numbered builds the resource names of questions
 * and answers. IntroductionBlock and the question lookup feed InfoText, while answers and big
 * ideas feed BigIdeasText. Each builder returns style runs whose positions are counted in QString
 * characters, matching the kCR line breaks.
 */
#include "content/TeachingContent.h"

#include <QDirIterator>
#include <QFile>

namespace orsolan::content {

namespace {

// Two line breaks give the empty line between paragraphs.
const QString kCRCR = QString(2, kCR);

// Folder of a tab's texts under ":/content/".
QString Folder(Tab tab) {
  // Maps each enum value to its folder letter, A to F in tab order.
  switch (tab) {
    case Tab::VerticalAtmosphere: return QStringLiteral("A");
    case Tab::IdealGasLaw: return QStringLiteral("B");
    case Tab::CloudBasics: return QStringLiteral("C");
    case Tab::Buoyancy: return QStringLiteral("D");
    case Tab::Mountains: return QStringLiteral("E");
    case Tab::Convergence: return QStringLiteral("F");
  }
  // Reached only by a value outside the enumerators; the empty folder then names no resource.
  return QString();
}

// The paragraphs of the text resource ":/content/<path>.txt". A text file holds
// paragraphs separated by empty lines; the lines of one paragraph are joined by a space.
// A missing resource gives no paragraphs.
QStringList Paragraphs(const QString& path) {
  // "B/q03" opens ":/content/B/q03.txt"; a resource that cannot be opened gives an empty list.
  QFile file(QStringLiteral(":/content/") + path + QStringLiteral(".txt"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString all = QString::fromUtf8(file.readAll());
  QStringList paragraphs;
  QString current;
  const auto flush = [&] {
    if (!current.isEmpty()) paragraphs.append(current);
    current.clear();
  };
  for (QString line : all.split(QLatin1Char('\n'))) {
    // Trimming also drops the '\r' of CRLF line ends and any indentation, so a line of blanks
    // counts as a paragraph break.
    line = line.trimmed();
    if (line.isEmpty()) {
      flush();
    } else {
      // Lines of one paragraph are joined by a space: "a\nb\n\nc" gives "a b" and "c".
      if (!current.isEmpty()) current += QLatin1Char(' ');
      current += line;
    }
  }
  // Keeps the last paragraph when the file does not end with an empty line.
  flush();
  return paragraphs;
}

// All paragraphs of a resource as one text, joined by an empty line.
QString Text(const QString& path) { return Paragraphs(path).join(kCRCR); }

QString Numbered(Tab tab, QChar kind, Integer k) {
  // The number is padded to two digits: tab IdealGasLaw, kind 'q', k = 3 gives "B/q03".
  return Folder(tab) + QLatin1Char('/') + kind + QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
}

// Challenges are numbered from 1; index 0 of a challenge popup is the introduction.
bool IsChallenge(Tab tab, Integer k) { return k >= 1 && k <= QuestionCount(tab); }

}  // namespace

QString IconHint() {
  return QStringLiteral("Answers to Challenges available by clicking the Quandrel icon.");
}
QString BigIdeasHeading() { return QStringLiteral("Big Ideas"); }
QString GasLawLine() { return QStringLiteral("Calculations are based on the Ideal Gas Law:  PV = nRT"); }
QString AltitudeHint() {
  return QStringLiteral("To change altitude, use the pressure scrollbar or drag the parcel on the y-axis.");
}

QStringList GasLawSymbolLines() {
  return {QStringLiteral("P = air pressure"), QStringLiteral("V = parcel volume"),
          QStringLiteral("n = number of molecules"), QStringLiteral("R = gas constant"),
          QStringLiteral("T = temperature")};
}

QStringList OverviewSectionTitles() {
  return {QStringLiteral("Evolution of Earth's Atmosphere Over Time"),
          QStringLiteral("Major Gases in Earth's Current Atmosphere"), QStringLiteral("Clouds"),
          QStringLiteral("Precipitation"), QStringLiteral("Water Cycle")};
}

// Each count bounds both the question and the answer numbers of its tab.
int QuestionCount(Tab tab) {
  switch (tab) {
    case Tab::VerticalAtmosphere: return 10;
    case Tab::IdealGasLaw: return 14;
    case Tab::CloudBasics: return 10;
    case Tab::Buoyancy: return 7;
    case Tab::Mountains: return 4;
    case Tab::Convergence: return 6;
  }
  return 0;
}

QString Question(Tab tab, Integer k) {
  if (!IsChallenge(tab, k)) return QString();
  return Text(Numbered(tab, QLatin1Char('q'), k));
}

QStringList Answer(Tab tab, Integer k) {
  if (!IsChallenge(tab, k)) return {};
  return Paragraphs(Numbered(tab, QLatin1Char('a'), k));
}

QStringList BigIdeasParagraphs(Tab tab) { return Paragraphs(Folder(tab) + QStringLiteral("/bigideas")); }

QString OverviewIntroduction() { return Text(QStringLiteral("overview/intro")); }

QString OverviewSection(Integer s) {
  // Section numbers run from 1 to the number of titles, and each title pairs with one section
  // file.
  if (s < 1 || s > OverviewSectionTitles().size()) return QString();
  return Text(QStringLiteral("overview/section%1").arg(s));
}

QString VariableDefinition(Integer index) {
  // One definition per variable popup item but the last ("None").
  const QStringList definitions = Paragraphs(QStringLiteral("A/definitions"));
  // Any index past the last paragraph of the definitions file, or below 0, gives empty text.
  if (index < 0 || index >= definitions.size()) return QString();
  // The trailing empty line lets a second definition follow as its own paragraph.
  return definitions.at(static_cast<qsizetype>(index)) + kCRCR;
}

namespace {

// Every factory below starts here and sets only its own kind's field; the others keep their
// defaults, so two equal runs compare equal.
StyleRun Span(StyleRun::Kind kind, int start, int length) {
  StyleRun r;
  r.kind = kind;
  r.start = start;
  r.length = length;
  return r;
}

}  // namespace

StyleRun StyleRun::Size(int start, int length, int px) {
  StyleRun r = Span(Kind::Size, start, length);
  r.pixelSize = px;
  return r;
}
StyleRun StyleRun::TextColor(int start, int length, Color c) {
  StyleRun r = Span(Kind::Color, start, length);
  r.color = c;
  return r;
}
StyleRun StyleRun::Font(int start, int length, const QString& family) {
  StyleRun r = Span(Kind::Font, start, length);
  r.family = family;
  return r;
}
StyleRun StyleRun::Bold(int start, int length, bool on) {
  StyleRun r = Span(Kind::Bold, start, length);
  r.bold = on;
  return r;
}

QString IntroductionBlock(Tab tab, Integer variable1, Integer variable2) {
  const QString dir = Folder(tab) + QLatin1Char('/');
  switch (tab) {
    case Tab::VerticalAtmosphere: {
      QString text = Text(dir + QStringLiteral("intro")) + kCRCR + IconHint() + kCRCR +
                     VariableDefinition(variable1);
      // The same variable chosen in both popups is defined only once.
      if (variable2 != variable1) text += VariableDefinition(variable2);
      return text;
    }
    case Tab::IdealGasLaw:
      return Text(dir + QStringLiteral("intro")) + kCRCR + IconHint() + kCRCR + GasLawLine() + kCRCR +
             GasLawSymbolLines().join(kCR);
    case Tab::CloudBasics:
      return Text(dir + QStringLiteral("intro")) + kCRCR + AltitudeHint() + kCRCR + IconHint();
    case Tab::Buoyancy:
      return Text(dir + QStringLiteral("intro")) + kCRCR + Text(dir + QStringLiteral("buoyancy")) + kCRCR +
             IconHint();
    case Tab::Mountains:
      return Text(dir + QStringLiteral("intro")) + kCRCR + IconHint() + kCRCR +
             Text(dir + QStringLiteral("modelnote"));
    case Tab::Convergence:
      return Text(dir + QStringLiteral("definition")) + kCRCR + Text(dir + QStringLiteral("intro")) + kCRCR +
             IconHint();
  }
  return QString();
}

StyledText InfoText(Tab tab, Integer challenge, Integer variable1, Integer variable2) {
  StyledText out;
  // 0 is the introduction; 1 to QuestionCount is a question; any other index leaves the text
  // empty.
  if (challenge == 0) {
    out.text = IntroductionBlock(tab, variable1, variable2);
  } else if (IsChallenge(tab, challenge)) {
    out.text = Question(tab, challenge);
  }
  const int n = static_cast<int>(out.text.size());
  // The three runs cover the whole text; for an empty text their length is 0.
  out.runs = {StyleRun::Size(0, n, 18), StyleRun::TextColor(0, n, RGB(100, 100, 100)),
              StyleRun::Font(0, n, QStringLiteral("Helvetica"))};
  return out;
}

namespace {

// Bold heading at `headingStart`, then size 20 and Helvetica over the whole text.
StyledText BigIdeasStyled(QString text, int headingStart) {
  StyledText out;
  out.text = std::move(text);
  const int n = static_cast<int>(out.text.size());
  // The bold run spans exactly the heading; size and font then cover the whole text.
  out.runs = {StyleRun::Bold(headingStart, static_cast<int>(BigIdeasHeading().size()), true),
              StyleRun::Size(0, n, 20), StyleRun::Font(0, n, QStringLiteral("Helvetica"))};
  return out;
}

}  // namespace

StyledText BigIdeasText(Tab tab, Integer challenge) {
  QString text;
  // Each answer paragraph ends with an empty line, so for answers p1 and p2 the heading starts at
  // p1.size() + p2.size() + 4; with no answer it starts at 0.
  for (const QString& paragraph : Answer(tab, challenge)) text += paragraph + kCRCR;
  const int headingStart = static_cast<int>(text.size());
  text += BigIdeasHeading() + kCRCR + BigIdeasParagraphs(tab).join(kCRCR);
  return BigIdeasStyled(std::move(text), headingStart);
}

StyledText OverviewBigIdeasText() {
  QString text = BigIdeasHeading() + kCRCR + OverviewIntroduction();
  const QStringList titles = OverviewSectionTitles();
  for (Integer s = 1; s <= titles.size(); ++s)
    text += kCRCR + titles.at(s - 1) + kCR + OverviewSection(s);
  return BigIdeasStyled(std::move(text), 0);
}

QStringList AllTexts() {
  // The fixed sentences first, then every resource file whole, unsplit, as read.
  QStringList texts{IconHint(), BigIdeasHeading(), GasLawLine(), AltitudeHint()};
  texts += GasLawSymbolLines();
  texts += OverviewSectionTitles();
  // Walks all subfolders, so every tab's files and the overview files are included.
  QDirIterator files(QStringLiteral(":/content"), QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile file(files.next());
    if (file.open(QIODevice::ReadOnly)) texts.append(QString::fromUtf8(file.readAll()));
  }
  return texts;
}

}  // namespace orsolan::content
