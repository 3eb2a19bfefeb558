// Builds the main window's 119 controls from their design rows, enters each in the
// window's control table under its name and wires its handlers.
#include <QHash>
#include <QSize>
#include <functional>

#include "app/MakerPicture.h"
#include "app/Orsolan.h"
#include "controls/ControlTable.h"

namespace orsolan {

namespace {

constexpr QSize kDesignSize(1024, 756);

QString Q(const char* text) { return QString::fromUtf8(text); }

// Makes a control of the row's kind on `parent`; the kind's own properties follow.
Control* MakeControl(const ControlDesign& d, QWidget* parent) {
  switch (d.kind) {
    case ControlKind::TabPanel: return new TabPanel(parent);
    case ControlKind::Canvas: return new Canvas(parent);
    case ControlKind::ScrollBar: return new ScrollBar(parent);
    case ControlKind::Label: return new Label(parent);
    case ControlKind::PopupMenu: return new PopupMenu(parent);
    case ControlKind::CheckBox: return new CheckBox(parent);
    case ControlKind::TextArea: return new TextArea(parent);
    case ControlKind::PushButton: return new PushButton(parent);
  }
  return nullptr;
}

void ApplyFontOf(Control& c, const ControlDesign& d) {
  c.SetTextFont(Q(d.textFont));
  c.SetTextSize(d.textSize);
  c.SetBold(d.bold);
  c.SetItalic(false);
  c.SetUnderline(false);
}

// The row's design values, in the order the kinds list them.
void ApplyDesign(Control& c, const ControlDesign& d) {
  c.SetLocks(d.locks.Left, d.locks.Top, d.locks.Right, d.locks.Bottom);
  c.SetBounds(d.left, d.top, d.width, d.height);
  c.SetTabPanelIndex(d.page);
  c.SetTabIndex(d.tabIndex);
  c.SetEnabled(d.enabled);
  c.SetHelpTag(Q(d.helpTag));
  c.SetTransparent(d.transparent);
  switch (d.kind) {
    case ControlKind::TabPanel: {
      auto& panel = static_cast<TabPanel&>(c);
      panel.SetTabDefinition(Q(d.text));
      panel.SetValue(d.listIndex);
      ApplyFontOf(c, d);
      break;
    }
    case ControlKind::Canvas:
      static_cast<Canvas&>(c).SetEraseBackground(true);
      break;
    case ControlKind::ScrollBar: {
      auto& slider = static_cast<ScrollBar&>(c);
      slider.SetRange(d.minimum, d.maximum);
      slider.SetValue(d.value);
      slider.SetLineStep(d.lineStep);
      slider.SetPageStep(d.pageStep);
      slider.SetLiveScroll(true);
      break;
    }
    case ControlKind::Label: {
      auto& label = static_cast<Label&>(c);
      label.SetText(Q(d.text));
      label.SetTextAlign(1);
      label.SetTextColor(d.textColor);
      label.SetMultiline(false);
      label.SetSelectable(false);
      ApplyFontOf(c, d);
      break;
    }
    case ControlKind::PopupMenu: {
      auto& popup = static_cast<PopupMenu&>(c);
      popup.SetInitialValue(Q(d.text));
      popup.SetListIndex(d.listIndex);
      ApplyFontOf(c, d);
      break;
    }
    case ControlKind::CheckBox: {
      auto& box = static_cast<CheckBox&>(c);
      box.SetCaption(Q(d.text));
      ApplyFontOf(c, d);
      box.SetValue(d.checked);
      break;
    }
    case ControlKind::TextArea: {
      auto& area = static_cast<TextArea&>(c);
      area.SetTextColor(d.textColor);
      area.SetBackColor(RGB(255, 255, 255));
      ApplyFontOf(c, d);
      area.SetText(Q(d.text));
      area.SetReadOnly(false);
      area.SetUseFocusRing(true);
      area.SetHideSelection(true);
      area.SetAutomaticallyCheckSpelling(true);
      break;
    }
    case ControlKind::PushButton:
      break;
  }
  c.SetVisible(d.visible);
}

// Handler name -> what binds that method of the window to its control's event. The
// control is reached through its accessor; the window calls the method on each event.
using Binder = std::function<void(Orsolan&)>;

const QHash<QString, Binder>& Binders() {
  static const QHash<QString, Binder> binders = [] {
    QHash<QString, Binder> b;
#define ORSOLAN_HANDLER(Kind, Control, Event)                                        \
  b.insert(QStringLiteral(#Control "_" #Event), [](Orsolan& w) {                      \
    w.Control()->Event = [&w](auto&&... args) { return w.Control##_##Event(args...); }; \
  });
#include "controls/HandlerList.h"
    return b;
  }();
  return binders;
}

}  // namespace

void Orsolan::CreateControls() {
  QWidget* window = ContentArea();
  TabPanel* panel = nullptr;
  for (const ControlDesign& d : ControlDesigns()) {
    // Every control but the panel lies on its page of the panel (the two hidden
    // controls inside the Mountains text area too, at their design place).
    QWidget* parent = d.page == 0 ? window : (panel ? panel->Page(d.page) : nullptr);
    Control* c = MakeControl(d, parent);
    c->SetName(Q(d.name));
    Controls().Add(c);
    if (d.makerIcon) Controls().Find<Canvas>(Q(d.name))->SetBackdrop(Quandrelsmall());
    ApplyDesign(*Controls().Find(Q(d.name)), d);
    if (d.kind == ControlKind::TabPanel) panel = Controls().Find<TabPanel>(Q(d.name));
  }
  AnchorChildren(*window, kDesignSize);
  Controls().ApplyTabOrder();
  // The Overview's empty caption overlaps the lowest pixels of the Overview canvas; it
  // lies beneath the canvas, which paints no background of its own, so the canvas's
  // last line of text reads whole at every height of the window.
  if (Label* caption = OverviewLabel(); caption && IntroductionCanvas()) caption->stackUnder(IntroductionCanvas());

  // Handlers only now, with every design value in place: setting those values raised
  // no handler.
  for (const ControlDesign& d : ControlDesigns())
    for (ControlEvent e : d.Events()) Binders().value(QString::fromStdString(HandlerName(d.name, e)))(*this);
}

}  // namespace orsolan
