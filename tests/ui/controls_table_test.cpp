// The control table as data: no window needed.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "controls/ControlTable.h"
#include "platform/Text.h"

namespace orsolan {
namespace {

// Letters come in the fixed order L, T, R, B for each set flag, so Top plus Right gives "TR" and
// no locks gives an empty code.
std::string LockCode(Locks l) {
  return std::string(l.Left ? "L" : "") + (l.Top ? "T" : "") + (l.Right ? "R" : "") + (l.Bottom ? "B" : "");
}

// Splits the UTF-8 text on carriage returns (character 13). A trailing return yields an empty last
// item, and an empty text yields one empty item.
QStringList Items(const ControlDesign& d) {
  return QString::fromUtf8(d.text).split(QChar(13));
}

// Counts are indexed by the integer value of ControlKind, so the seven expected columns must
// follow that enum's order. The page totals 1 + 4 + 12 + 24 + 24 + 20 + 25 + 8 + 1 give the 119
// checked below.
TEST(ControlTable, KindsPerPage) {
  // page -> counts of TabPanel, Canvas, ScrollBar, Label, PopupMenu, CheckBox, TextArea
  const std::map<int, std::vector<int>> expected = {
      {0, {1, 0, 0, 0, 0, 0, 0}}, {1, {0, 2, 0, 1, 1, 0, 0}}, {2, {0, 2, 0, 2, 6, 1, 1}},
      {3, {0, 8, 3, 6, 1, 5, 1}}, {4, {0, 8, 3, 6, 1, 5, 1}}, {5, {0, 6, 2, 5, 3, 3, 1}},
      {6, {0, 8, 4, 7, 2, 3, 1}}, {7, {0, 2, 0, 0, 2, 3, 1}}, {8, {0, 1, 0, 0, 0, 0, 0}},
  };
  std::map<int, std::vector<int>> counted;
  for (const ControlDesign& d : ControlDesigns()) {
    auto& row = counted[d.page];
    // resize keeps existing counts and gives a newly seen page a zeroed row of seven.
    row.resize(7);
    ++row[static_cast<int>(d.kind)];
  }
  EXPECT_EQ(counted, expected);
  EXPECT_EQ(ControlDesigns().size(), 119u);
}

// Expanding the control list records kind and name in list order; comparing by index requires the
// design table and that list to share one creation order.
TEST(ControlTable, NamesAreUniqueAndFollowTheAccessorList) {
  std::vector<std::pair<std::string, std::string>> listed;
#define ORSOLAN_CONTROL(Kind, Name) listed.emplace_back(#Kind, #Name);
#include "controls/ControlList.h"
  ASSERT_EQ(listed.size(), ControlDesigns().size());
  std::set<std::string> names;
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const ControlDesign& d = ControlDesigns()[i];
    EXPECT_EQ(listed[i].second, d.name) << "creation order " << i + 1;
    EXPECT_EQ(listed[i].first, KindName(d.kind)) << d.name;
    EXPECT_TRUE(names.insert(d.name).second) << "duplicate " << d.name;
    // The lookup must return the table's own entry, not a copy, so pointer equality is checked.
    EXPECT_EQ(FindControlDesign(d.name), &d);
  }
  EXPECT_EQ(FindControlDesign("NoSuchControl"), nullptr);
}

TEST(ControlTable, HandlersMatchTheDeclaredMethodsOneToOne) {
  std::vector<std::string> declared;
// Adjacent string literals join into "Control_Event", which must match what HandlerName builds for
// the same pair.
#define ORSOLAN_HANDLER(Kind, Control, Event) declared.push_back(#Control "_" #Event);
#include "controls/HandlerList.h"

  std::vector<std::string> wired;
  std::map<std::string, int> perEvent;
  for (const ControlDesign& d : ControlDesigns()) {
    std::set<ControlEvent> seen;
    for (ControlEvent e : d.Events()) {
      EXPECT_TRUE(seen.insert(e).second) << d.name << " handles " << EventName(e) << " twice";
      wired.push_back(HandlerName(d.name, e));
      ++perEvent[EventName(e)];
    }
    // Labels and text areas must wire no events at all.
    if (d.kind == ControlKind::Label || d.kind == ControlKind::TextArea) {
      EXPECT_EQ(d.eventCount, 0) << d.name;
    }
  }
  // Same handlers in the same order (grouped by control in creation order).
  EXPECT_EQ(wired, declared);
  // The per-event counts 30 + 30 + 1 + 12 + 20 + 17 sum to this 110.
  EXPECT_EQ(wired.size(), 110u);
  const std::map<std::string, int> expected = {{"Paint", 30},        {"MouseDown", 30}, {"MouseDrag", 1},
                                               {"ValueChanged", 12}, {"Action", 20},    {"Change", 17}};
  EXPECT_EQ(perEvent, expected);

  // The cloud canvas is the single drag handler counted above, and its events must come in this
  // order.
  const ControlDesign* cloud = FindControlDesign("CloudBasicsCanvasC");
  ASSERT_NE(cloud, nullptr);
  EXPECT_EQ(std::vector<ControlEvent>(cloud->Events().begin(), cloud->Events().end()),
            (std::vector<ControlEvent>{ControlEvent::Paint, ControlEvent::MouseDown, ControlEvent::MouseDrag}));
}

// The group sizes 9 + 6 + 7 + 2 + 95 cover all 119 designs; the checks in the loop tie full
// anchoring to panels and canvases, text areas to TRB, and maker icons to RB.
TEST(ControlTable, AnchoringGroups) {
  std::map<std::string, int> groups;
  for (const ControlDesign& d : ControlDesigns()) {
    const std::string code = LockCode(d.locks);
    groups[code]++;
    if (code == "LTRB") { EXPECT_TRUE(d.kind == ControlKind::TabPanel || d.kind == ControlKind::Canvas) << d.name; }
    if (d.kind == ControlKind::TextArea) { EXPECT_EQ(code, "TRB") << d.name; }
    if (d.makerIcon) { EXPECT_EQ(code, "RB") << d.name; }
  }
  const std::map<std::string, int> expected = {{"LTRB", 9}, {"TRB", 6}, {"RB", 7}, {"LRB", 2}, {"TR", 95}};
  EXPECT_EQ(groups, expected);
  EXPECT_EQ(LockCode(FindControlDesign("OverviewLabel")->locks), "LRB");
  EXPECT_EQ(LockCode(FindControlDesign("IntroductionPopupMenu")->locks), "LRB");
}

// Each set collects the designs that depart from a kind's usual value. Transparent canvases and
// tab panels are left out because every canvas is required to be transparent.
TEST(ControlTable, ExceptionsToTheKindsCommonValues) {
  std::set<std::string> hidden, seeThrough, ticked, makerIcons, helpTagged, ownParent;
  for (const ControlDesign& d : ControlDesigns()) {
    if (!d.visible) hidden.insert(d.name);
    if (d.transparent && d.kind != ControlKind::Canvas && d.kind != ControlKind::TabPanel)
      seeThrough.insert(d.name);
    if (d.checked) ticked.insert(d.name);
    if (d.makerIcon) makerIcons.insert(d.name);
    // A first character that is not zero means a non-empty tag, and every such tag must be the
    // same sentence.
    if (*d.helpTag) {
      helpTagged.insert(d.name);
      EXPECT_STREQ(d.helpTag, "Click for Big Ideas of Tab");
    }
    // The entry "NavigationTabPanel<" records the tab panel itself with an empty parent; the two
    // Cloud-page controls start inside the challenge text area.
    if (std::string(d.initialParent) != "NavigationTabPanel") ownParent.insert(d.name + std::string("<") + d.initialParent);
    if (d.kind == ControlKind::Canvas) { EXPECT_TRUE(d.transparent) << d.name; }
  }
  EXPECT_EQ(hidden, (std::set<std::string>{"IntroductionPopupMenu", "ZOutLabelE", "CriticalMixingRatioScrollBarE",
                                           "CriticalMixingRatioOutLabelE"}));
  EXPECT_EQ(seeThrough, (std::set<std::string>{"MtnHeightScrollBarE", "SfcTempScrollBarE", "SfcTdScrollBarE",
                                               "CriticalMixingRatioScrollBarE", "MtnHeightLabelE", "SfcTempLabelE",
                                               "SfcTdLabelE", "VariableDisplayPopupMenuE"}));
  EXPECT_EQ(ticked, (std::set<std::string>{"ShowParcelTemperatureCheckBoxC", "ShowWarmingCheckBoxC",
                                           "ShowMtnPositionCheckBoxE", "ShowPrecipitationCheckBoxF"}));
  const std::set<std::string> icons = {"QuandrelCanvas0", "QuandrelCanvasA", "QuandrelCanvasB", "QuandrelCanvasC",
                                       "QuandrelCanvasD", "QuandrelCanvasE", "QuandrelCanvasF"};
  EXPECT_EQ(makerIcons, icons);
  std::set<std::string> tagged = icons;
  tagged.insert("NavigationTabPanel");
  EXPECT_EQ(helpTagged, tagged);
  EXPECT_EQ(ownParent, (std::set<std::string>{"NavigationTabPanel<", "CriticalMixingRatioScrollBarE<ChallengeTextAreaE",
                                              "CriticalMixingRatioOutLabelE<ChallengeTextAreaE"}));
}

// Every slider's design value must lie within its range, with steps of 1 and 10, and every list's
// starting index must name one of its items.
TEST(ControlTable, DesignValuesLieWithinTheirRanges) {
  for (const ControlDesign& d : ControlDesigns()) {
    if (d.kind == ControlKind::ScrollBar) {
      EXPECT_LE(d.minimum, d.value) << d.name;
      EXPECT_LE(d.value, d.maximum) << d.name;
      EXPECT_EQ(d.lineStep, 1) << d.name;
      EXPECT_EQ(d.pageStep, 10) << d.name;
    }
    if (d.kind == ControlKind::PopupMenu || d.kind == ControlKind::TabPanel) {
      EXPECT_GE(d.listIndex, 0) << d.name;
      EXPECT_LT(d.listIndex, Items(d).size()) << d.name;
    }
  }
  // The Buoyancy sliders reach down to -42.0 ºC; nothing else of them differs.
  for (const char* name : {"SfcTempScrollBarD", "SfcTdScrollBarD"}) {
    EXPECT_EQ(FindControlDesign(name)->minimum, -120) << name;
    EXPECT_EQ(FindControlDesign(name)->maximum, 600) << name;
  }
  EXPECT_EQ(Items(*FindControlDesign("NavigationTabPanel")),
            QStringList({"Overview", "Vertical Atmosphere", "Ideal Gas Law", "Cloud Basics", "Buoyancy",
                         "Mountains", "Convergence", "About"}));
  // Item counts, which the teaching texts index into.
  const std::map<std::string, int> itemCounts = {
      {"ChallengesPopupMenuA", 11}, {"ChallengesPopupMenuB", 15}, {"ChallengesPopupMenuD", 8},
      {"ChallengesPopupMenuE", 5},  {"ChallengesPopupMenuF", 7},  {"Profile1PopupMenuA", 7},
      {"Profile2PopupMenuA", 7},    {"AtmProfilePopupMenuD", 7},  {"Variable1PopupMenuA", 6},
      {"Variable2PopupMenuA", 7},   {"VariableDisplayPopupMenuE", 7}, {"ScenarioPopupMenuF", 5}};
  // Each count is taken after splitting on carriage returns, so a trailing return would add an
  // empty item.
  for (const auto& [name, count] : itemCounts) EXPECT_EQ(Items(*FindControlDesign(name)).size(), count) << name;
  // The Cloud Basics list alone ends in a line break.
  EXPECT_EQ(QString::fromUtf8(FindControlDesign("ChallengesPopupMenuC")->text).count(QChar(13)), 11);
  EXPECT_TRUE(QString::fromUtf8(FindControlDesign("ChallengesPopupMenuC")->text).endsWith(QChar(13)));
}

// Each read-out label starts with exactly what its slider's handler writes for the
// slider's design value.
TEST(ControlTable, ReadOutLabelsShowTheirSlidersDesignValue) {
  // Each text function copies the formatting of the slider's handler; for example,
  // SfcTempScrollBarD at 450 gives 45 − 30 = 15 and so "15.0ºC".
  struct Case {
    const char* slider;
    const char* label;
    QString (*text)(double v);
  };
  const Case cases[] = {
      {"PressureScrollBarB", "PressureOutLabelB", [](double v) { return Str(v) + " mb"; }},
      {"SfcTempScrollBarB", "SfcTempOutLabelB", [](double v) { return Format(v / 10, "##.0") + "ºC"; }},
      {"WaterPercentScrollBarB", "WaterPercentOutLabelB", [](double v) { return Format(v / 100, "#.00") + "%"; }},
      {"AltitudeScrollBarC", "AltitudeOutLabelC", [](double v) { return Format(v, "####") + " mb"; }},
      {"SfcTempScrollBarC", "SfcTempOutLabelC", [](double v) { return Format(v / 10 - 20, "-##.0") + "ºC"; }},
      {"SfcTdScrollBarC", "SfcTdOutLabelC", [](double v) { return Format(v / 10 - 20, "-##.0") + "ºC"; }},
      {"SfcTempScrollBarD", "SfcTempOutLabelD", [](double v) { return Format(v / 10 - 30, "-##.0") + "ºC"; }},
      {"SfcTdScrollBarD", "SfcTdOutLabelD", [](double v) { return Format(v / 10 - 30, "-##.0") + "ºC"; }},
      {"SfcTempScrollBarE", "SfcTempOutLabelE", [](double v) { return Format(v / 10 - 30, "-##.0") + "ºC"; }},
      {"SfcTdScrollBarE", "SfcTdOutLabelE", [](double v) { return Format(v / 10 - 30, "-##.0") + "ºC"; }},
      {"CriticalMixingRatioScrollBarE", "CriticalMixingRatioOutLabelE",
       [](double v) { return Str(v / 10) + " g/kg"; }},
  };
  for (const Case& c : cases) {
    const ControlDesign* slider = FindControlDesign(c.slider);
    const ControlDesign* label = FindControlDesign(c.label);
    ASSERT_TRUE(slider && label) << c.slider;
    EXPECT_EQ(QString::fromUtf8(label->text), c.text(slider->value)) << c.label;
  }
}

}  // namespace
}  // namespace orsolan
