#pragma once
// The teaching texts of the six simulation tabs and of the Overview, and the pure
// builders that turn them into the text of a tab's text area or of the Big Ideas window,
// each with the style runs to apply. QtCore only: no widget is touched here.
//
// Lines are joined with the program's line break, character 13 (kCR). A text area
// shows each such character as one line break, so every position and length below
// counts exactly the characters that are shown. The texts hold only characters of the Basic Multilingual
// Plane, so a QString position is also a code-point position.
#include <QString>
#include <QStringList>
#include <vector>

#include "model/Numeric.h"
#include "platform/Color.h"
#include "platform/Text.h"

namespace orsolan::content {

// The six simulation tabs in the order of the tab panel.
enum class Tab { VerticalAtmosphere, IdealGasLaw, CloudBasics, Buoyancy, Mountains, Convergence };
inline constexpr Tab kAllTabs[] = {Tab::VerticalAtmosphere, Tab::IdealGasLaw, Tab::CloudBasics,
                                   Tab::Buoyancy, Tab::Mountains, Tab::Convergence};

// Fixed texts.
QString IconHint();        // the Quandrel-icon sentence of every introduction
QString BigIdeasHeading(); // "Big Ideas"
QString GasLawLine();      // the Ideal Gas Law line of that tab's introduction
QString AltitudeHint();    // the Cloud Basics sentence on changing altitude

// The five symbol lines under the gas law, in order.
QStringList GasLawSymbolLines();
// The five Overview section titles, in order.
QStringList OverviewSectionTitles();

// Number of challenges (questions and answers) of a tab.
int QuestionCount(Tab tab);
// Question k (1 to QuestionCount) of a tab; empty for any other k.
QString Question(Tab tab, Integer k);
// The paragraphs of answer k (1 to QuestionCount); empty for any other k.
QStringList Answer(Tab tab, Integer k);
// The tab's big-ideas paragraphs, in order.
QStringList BigIdeasParagraphs(Tab tab);
// The Overview's introduction paragraph and the body of section s (1 to 5).
QString OverviewIntroduction();
QString OverviewSection(Integer s);
// Definition of the Vertical Atmosphere variable with this popup index (0 to 5: the
// definition followed by two line breaks); empty for "None" (6) and any other index.
QString VariableDefinition(Integer index);

// One styling step over [start, start + length) of a text. Steps apply in order.
struct StyleRun {
  enum class Kind { Size, Color, Font, Bold };
  Kind kind = Kind::Size;
  int start = 0;
  int length = 0;
  int pixelSize = 0;   // Kind::Size
  Color color;         // Kind::Color
  QString family;      // Kind::Font
  bool bold = false;   // Kind::Bold

  static StyleRun Size(int start, int length, int px);
  static StyleRun TextColor(int start, int length, Color c);
  static StyleRun Font(int start, int length, const QString& family);
  static StyleRun Bold(int start, int length, bool on);
  friend bool operator==(const StyleRun&, const StyleRun&) = default;
};

struct StyledText {
  QString text;
  std::vector<StyleRun> runs;
};

// The text of a tab's text area for the challenge popup's index: 0 the introduction,
// 1 to QuestionCount the question, anything else empty. `variable1` and `variable2` are
// the indices of the Vertical Atmosphere variable popups (read for that tab only).
// Styled grey RGB(100,100,100) Helvetica 18 over the whole text.
StyledText InfoText(Tab tab, Integer challenge, Integer variable1 = 0, Integer variable2 = 1);
// The introduction block alone (what InfoText gives for challenge 0).
QString IntroductionBlock(Tab tab, Integer variable1 = 0, Integer variable2 = 1);

// The Big Ideas text for a tab's icon: the answer to the chosen challenge (1 to
// QuestionCount; none otherwise), then the bold heading and the tab's big ideas; size 20,
// Helvetica, over the whole text.
StyledText BigIdeasText(Tab tab, Integer challenge);
// The Big Ideas text for the Overview icon: heading, introduction and five sections.
StyledText OverviewBigIdeasText();

// Every teaching text there is, whole: the texts all the builders above draw from.
QStringList AllTexts();

}  // namespace orsolan::content
