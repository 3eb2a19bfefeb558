#pragma once
// "Save Diagram": the current tab's diagram drawn on its own 800 x 700 picture and
// handed to the picture export, with one message box telling the outcome.
#include <QString>
#include <array>
#include <functional>

#include "model/Numeric.h"
#include "platform/Color.h"

namespace orsolan {

class Graphics;

inline constexpr int kDiagramPictureWidth = 800;
inline constexpr int kDiagramPictureHeight = 700;
inline constexpr int kTabCount = 8;

// The colour the main window shows beneath a canvas that draws no background of its own.
inline constexpr Color kWindowBackground = RGB(255, 255, 240);

// One tab's diagram: its drawing routine (none on tabs that cannot be saved) and the
// colour its canvas shows beneath the diagram on screen, which the picture starts with.
struct ExportableDiagram {
  std::function<void(Graphics&)> draw;
  Color background = kWindowBackground;
};

// The diagram of each tab, indexed by the tab panel's value (0 "Overview" .. 7 "About").
using DiagramTable = std::array<ExportableDiagram, kTabCount>;

QString SaveRefusedText();  // "Picture can't be saved from this tab panel."
QString SavedText();        // "Picture was saved"
QString NotSavedText();     // "Picture was not saved", an empty line, the advice

// Saves the diagram of tab `tab`. A tab without a drawing routine is refused with its
// message and gives false; otherwise the routine draws once on a new picture filled
// with the tab's background, the picture export runs once, the outcome is shown and
// the result is true, saved or not.
bool SaveDiagram(Integer tab, const DiagramTable& diagrams);

class Orsolan;
// The main window's table: the tabs whose diagrams can be saved so far.
DiagramTable ExportableDiagrams(Orsolan& w);

}  // namespace orsolan
