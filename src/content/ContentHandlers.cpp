// The tabs' text builders, the challenge popups' Change handlers and the maker icons'
// MouseDown handlers: they put the built teaching texts into the controls.
#include "app/Orsolan.h"
#include "content/BigIdeasWindow.h"
#include "content/TeachingContent.h"
#include "content/TextAreaStyling.h"

namespace orsolan {

namespace {

using content::Tab;

// The tab's text area gets the text that its challenge popup selects.
void FillTabText(TextArea* area, const PopupMenu* challenges, Tab tab, Integer variable1 = -1,
                 Integer variable2 = -1) {
  // A missing text area is skipped.
  if (!area) return;
  // A missing popup gives -1, which InfoText treats as neither the introduction nor a challenge,
  // so the area is emptied.
  const Integer k = challenges ? challenges->ListIndex() : -1;
  // The text and all its style runs are replaced in one step, so earlier styling does not carry
  // over.
  ApplyStyledText(*area, content::InfoText(tab, k, variable1, variable2));
}

// Fills the shared Big Ideas window and brings it up, not modal. The press stays
// unclaimed.
bool ShowBigIdeas(const content::StyledText& text) {
  // Each call of the accessor returns the same window; the first call creates it.
  ApplyStyledText(::BigIdeasWindow().BigIdeasTextArea(), text);
  ::BigIdeasWindow().show();
  ::BigIdeasWindow().raise();
  // False leaves the mouse press to the canvas's default handling.
  return false;
}

bool ShowTabBigIdeas(const PopupMenu* challenges, Tab tab) {
  // Index 0 (the introduction) has no answer, so the window then shows the heading and the tab's
  // big ideas alone.
  return ShowBigIdeas(content::BigIdeasText(tab, challenges ? challenges->ListIndex() : -1));
}

// -1 stands for a missing popup; VariableDefinition returns empty for it.
Integer IndexOf(const PopupMenu* popup) { return popup ? popup->ListIndex() : -1; }

}  // namespace

// Only this tab reads the two variable popups; the other tabs leave them at -1, which InfoText
// ignores for them.
void Orsolan::InfoTextA() {
  FillTabText(ChallengeTextAreaA(), ChallengesPopupMenuA(), Tab::VerticalAtmosphere, IndexOf(Variable1PopupMenuA()),
              IndexOf(Variable2PopupMenuA()));
}
void Orsolan::InfoTextB() { FillTabText(ChallengeTextAreaB(), ChallengesPopupMenuB(), Tab::IdealGasLaw); }
void Orsolan::InfoTextC() { FillTabText(ChallengeTextAreaC(), ChallengesPopupMenuC(), Tab::CloudBasics); }
void Orsolan::InfoTextD() { FillTabText(ChallengeTextAreaD(), ChallengesPopupMenuD(), Tab::Buoyancy); }
void Orsolan::InfoTextE() { FillTabText(ChallengeTextAreaE(), ChallengesPopupMenuE(), Tab::Mountains); }
void Orsolan::InfoTextF() { FillTabText(ChallengeTextAreaF(), ChallengesPopupMenuF(), Tab::Convergence); }

// Each change rebuilds the whole text of its tab's area from the new index.
void Orsolan::ChallengesPopupMenuA_Change(PopupMenu&) { InfoTextA(); }
void Orsolan::ChallengesPopupMenuB_Change(PopupMenu&) { InfoTextB(); }
void Orsolan::ChallengesPopupMenuC_Change(PopupMenu&) { InfoTextC(); }
void Orsolan::ChallengesPopupMenuD_Change(PopupMenu&) { InfoTextD(); }
void Orsolan::ChallengesPopupMenuE_Change(PopupMenu&) { InfoTextE(); }
void Orsolan::ChallengesPopupMenuF_Change(PopupMenu&) { InfoTextF(); }

// The Overview icon reads no popup: its text is the same on every click.
bool Orsolan::QuandrelCanvas0_MouseDown(Canvas&, int, int) { return ShowBigIdeas(content::OverviewBigIdeasText()); }
// Each icon reads its own tab's challenge popup, so the window shows the answer to the question
// now in that tab's text area.
bool Orsolan::QuandrelCanvasA_MouseDown(Canvas&, int, int) {
  return ShowTabBigIdeas(ChallengesPopupMenuA(), Tab::VerticalAtmosphere);
}
bool Orsolan::QuandrelCanvasB_MouseDown(Canvas&, int, int) {
  return ShowTabBigIdeas(ChallengesPopupMenuB(), Tab::IdealGasLaw);
}
bool Orsolan::QuandrelCanvasC_MouseDown(Canvas&, int, int) {
  return ShowTabBigIdeas(ChallengesPopupMenuC(), Tab::CloudBasics);
}
bool Orsolan::QuandrelCanvasD_MouseDown(Canvas&, int, int) {
  return ShowTabBigIdeas(ChallengesPopupMenuD(), Tab::Buoyancy);
}
bool Orsolan::QuandrelCanvasE_MouseDown(Canvas&, int, int) {
  return ShowTabBigIdeas(ChallengesPopupMenuE(), Tab::Mountains);
}
bool Orsolan::QuandrelCanvasF_MouseDown(Canvas&, int, int) {
  return ShowTabBigIdeas(ChallengesPopupMenuF(), Tab::Convergence);
}

}  // namespace orsolan
