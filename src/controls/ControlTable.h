#pragma once
// The design of the main window's 119 controls: one row per control, in creation
// order, with the values each control starts with and the events it handles.
// Plain data; CreateControls builds the real widgets from it.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/Anchoring.h"
#include "platform/Color.h"
#include "platform/Controls.h"

namespace orsolan {

enum class ControlEvent { Paint, MouseDown, MouseDrag, ValueChanged, Action, Change };

const char* KindName(ControlKind kind);
const char* EventName(ControlEvent event);

// The anchoring groups: the sides whose distance to the parent's same side stays fixed
// when the window is resized.
inline constexpr Locks kLockAll{true, true, true, true};              // drawing canvases, tab panel
inline constexpr Locks kLockTopRightBottom{false, true, true, true};  // text areas
inline constexpr Locks kLockRightBottom{false, false, true, true};    // maker icons
inline constexpr Locks kLockLeftRightBottom{true, false, true, true}; // Overview label and popup
inline constexpr Locks kLockTopRight{false, true, true, false};       // everything else

struct ControlDesign {
  const char* name = "";
  ControlKind kind = ControlKind::Canvas;
  int page = 0;  // page of the tab panel, 1 ("Overview") to 8 ("About"); 0: the window
  int left = 0, top = 0, width = 0, height = 0;  // window content coordinates
  Locks locks = kLockTopRight;
  int tabIndex = 0;
  bool visible = true;
  bool enabled = true;
  const char* helpTag = "";
  bool transparent = false;

  // Text of labels, check boxes, popup menus, text areas and the tab panel.
  const char* textFont = "";
  double textSize = 0;  // pixels
  Color textColor = RGB(0, 0, 0);
  bool bold = false;
  // Label text, check box caption, the popup's items or the tab panel's captions
  // (CR-joined), or the text area's text.
  const char* text = "";

  // Scroll bars.
  int minimum = 0, value = 0, maximum = 0, lineStep = 1, pageStep = 10;
  // Popup menus and the tab panel (its selected tab).
  int listIndex = 0;
  // Check boxes.
  bool checked = false;

  const char* initialParent = "NavigationTabPanel";
  bool makerIcon = false;  // backdrop: the maker picture, set before the other values

  // Handled events in wiring order; each one's handler is the main window's method
  // HandlerName(name, event).
  std::array<ControlEvent, 3> events{};
  int eventCount = 0;

  constexpr std::span<const ControlEvent> Events() const {
    return {events.data(), static_cast<std::size_t>(eventCount)};
  }
};

// "<control>_<event>", the name of the main window's handler method.
std::string HandlerName(std::string_view control, ControlEvent event);

// The 119 rows in creation order.
std::span<const ControlDesign> ControlDesigns();
// The row of a name, or nullptr.
const ControlDesign* FindControlDesign(std::string_view name);

}  // namespace orsolan
