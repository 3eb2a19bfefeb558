#pragma once
// The controls of the program's windows, in the vocabulary of their design properties.
// Each kind is a Qt widget (whose own lowercase API stays available) and a Control,
// which carries what all kinds share. Events are std::function members: empty ones are
// not called. Value events (ValueChanged, Change, Action) fire only when the value
// really changes, whether the user or the program changed it.
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QString>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>
#include <functional>
#include <vector>

#include "model/Numeric.h"
#include "platform/Anchoring.h"
#include "platform/Color.h"
#include "platform/Picture.h"

class QTabBar;

namespace orsolan {

class Graphics;
class SpellChecker;

enum class ControlKind { TabPanel, Canvas, ScrollBar, Label, PopupMenu, CheckBox, TextArea, PushButton };

// What every control has. Not a QObject: the widget is reached with Widget().
class Control {
 public:
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind Kind() const { return kind_; }
  QWidget& Widget() { return self_; }
  const QWidget& Widget() const { return self_; }

  QString Name() const;
  void SetName(const QString& name);

  // The rectangle now, in the parent's pixels.
  Integer Left() const;
  Integer Top() const;
  Integer Width() const;
  Integer Height() const;
  // The design rectangle, in the parent's pixels at the parent's design size; setting
  // it places the control by its anchoring at once.
  QRect DesignRect() const { return design_; }
  void SetBounds(Integer left, Integer top, Integer width, Integer height);
  void SetLeft(Integer v);
  void SetTop(Integer v);
  void SetWidth(Integer v);
  void SetHeight(Integer v);

  Locks Locked() const { return locks_; }
  bool LockLeft() const { return locks_.Left; }
  bool LockTop() const { return locks_.Top; }
  bool LockRight() const { return locks_.Right; }
  bool LockBottom() const { return locks_.Bottom; }
  void SetLocks(bool left, bool top, bool right, bool bottom);
  void SetLockLeft(bool v);
  void SetLockTop(bool v);
  void SetLockRight(bool v);
  void SetLockBottom(bool v);
  // Places the control by its design rectangle, its locks and its parent's design and
  // present sizes (the parent's design size given to AnchorChildren; without one the
  // design rectangle as it stands).
  void Relay();

  // The page of the tab panel that the control lies on, 1 to 8; 0 on the window. The
  // control's parent is given when it is made (TabPanel::Page(n)); this is the record.
  Integer TabPanelIndex() const { return tabPanelIndex_; }
  void SetTabPanelIndex(Integer page) { tabPanelIndex_ = page; }
  // The place in the focus order among the controls of its page
  // (ControlTable::ApplyTabOrder).
  Integer TabIndex() const { return tabIndex_; }
  void SetTabIndex(Integer index) { tabIndex_ = index; }

  // The control's own visibility: a control on a page shows while its page is selected
  // and this is on. A control given a parent later is shown by SetVisible.
  bool Visible() const;
  void SetVisible(bool visible);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  // Help text shown while the pointer rests over the control; empty: none.
  virtual QString HelpTag() const;
  virtual void SetHelpTag(const QString& text);
  // On: the control paints no background of its own.
  bool Transparent() const;
  void SetTransparent(bool transparent);

  // The font of the control's text (kinds without text keep it unused). TextSize is in
  // pixels; 0 is the default size.
  QString TextFont() const { return font_; }
  void SetTextFont(const QString& family);
  double TextSize() const { return size_; }
  void SetTextSize(double px);
  bool Bold() const { return bold_; }
  void SetBold(bool on);
  bool Italic() const { return italic_; }
  void SetItalic(bool on);
  bool Underline() const { return underline_; }
  void SetUnderline(bool on);

 protected:
  Control(QWidget& self, ControlKind kind);
  // The widget whose font the text properties set.
  virtual QWidget& TextWidget() { return self_; }
  // `v` clamped into the range of Qt's int.
  static int ToInt(Integer v);
  // Called after the design rectangle changed and the control was placed.
  virtual void DesignRectChanged() {}
  void ApplyFont();
  // Shows or hides the widget by Visible() once it has a parent (called by each kind's
  // constructor).
  void ShowInParent();

 private:
  QWidget& self_;
  ControlKind kind_;
  QRect design_;
  Locks locks_;
  Integer tabPanelIndex_ = 0;
  Integer tabIndex_ = 0;
  bool visible_ = true;
  QString font_ = QStringLiteral("System");
  double size_ = 0;
  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
};

// A drawing area. Paint draws it on a surface of its present size, over its backdrop;
// a press calls MouseDown, whose true claims the press: only a claimed press sends
// MouseDrag for each move until the button is released. x and y are whole pixels from
// the canvas's top-left corner (beyond its edges while a drag leaves it).
class Canvas : public QWidget, public Control {
 public:
  explicit Canvas(QWidget* parent = nullptr);

  std::function<void(Canvas&, Graphics&)> Paint;
  std::function<bool(Canvas&, int x, int y)> MouseDown;
  std::function<void(Canvas&, int x, int y)> MouseDrag;

  // A picture drawn at its own size at the top-left corner before Paint; a null
  // picture: none.
  const Picture& Backdrop() const { return backdrop_; }
  void SetBackdrop(const Picture& picture);

  // Asks for a repaint; Paint runs later, from the event loop. The background is always
  // erased before a paint (Qt paints what lies behind a transparent canvas).
  void Refresh(bool eraseBackground = true);
  bool EraseBackground() const { return eraseBackground_; }
  void SetEraseBackground(bool on) { eraseBackground_ = on; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Picture backdrop_;
  bool eraseBackground_ = true;
  bool claimed_ = false;
};

// A horizontal slider over whole numbers. Its value never leaves Minimum..Maximum:
// SetValue clamps, and moving a bound moves the value into the new range.
class ScrollBar : public QSlider, public Control {
 public:
  explicit ScrollBar(QWidget* parent = nullptr);

  std::function<void(ScrollBar&)> ValueChanged;

  Integer Value() const;
  void SetValue(Integer v);
  Integer Minimum() const;
  void SetMinimum(Integer v);
  Integer Maximum() const;
  void SetMaximum(Integer v);
  // Both bounds at once, then the value into them (a design list names Value before
  // Maximum: set the bounds first).
  void SetRange(Integer minimum, Integer maximum);
  Integer LineStep() const;
  void SetLineStep(Integer v);
  Integer PageStep() const;
  void SetPageStep(Integer v);
  // On: ValueChanged comes at every move while the thumb is dragged; off: on release.
  bool LiveScroll() const;
  void SetLiveScroll(bool on);
};

// One line of text. TextAlign: 0 and 1 left, 2 centred, 3 right (vertically centred).
class Label : public QLabel, public Control {
 public:
  explicit Label(QWidget* parent = nullptr);

  QString Text() const;
  void SetText(const QString& text);  // CR breaks lines
  Color TextColor() const;
  void SetTextColor(Color c);
  Integer TextAlign() const { return align_; }
  void SetTextAlign(Integer code);
  bool Multiline() const;
  void SetMultiline(bool on);
  bool Selectable() const;
  void SetSelectable(bool on);

 private:
  Integer align_ = 0;
};

// A popup menu of text items. ListIndex -1 is no selection.
class PopupMenu : public QComboBox, public Control {
 public:
  explicit PopupMenu(QWidget* parent = nullptr);

  std::function<void(PopupMenu&)> Change;

  // The items, one per line, separated by CR; a trailing CR adds no empty item. The
  // selection stays where it was when that item still exists, else becomes -1.
  void SetInitialValue(const QString& items);
  Integer ListCount() const;
  // The item at `index`; empty outside 0 .. ListCount()-1.
  QString List(Integer index) const;
  Integer ListIndex() const;
  // Selects the item; an index outside the items selects none (-1).
  void SetListIndex(Integer index);

  // Opens the item list at least as wide as its widest item, so that every item shows
  // whole; the closed popup keeps its size.
  void showPopup() override;
};

class CheckBox : public QCheckBox, public Control {
 public:
  explicit CheckBox(QWidget* parent = nullptr);

  std::function<void(CheckBox&)> Action;

  bool Value() const;
  void SetValue(bool ticked);
  // 0 clear, 1 ticked (any other number ticks).
  Integer State() const;
  void SetState(Integer state);
  QString Caption() const;
  void SetCaption(const QString& caption);  // CR breaks lines
};

// An editable, wrapping, styled text area with a vertical scroll bar. Ranges are given
// as start and length in characters of Text(), where each CR of the text set became one
// line break; ranges are cut to the text.
class TextArea : public QTextEdit, public Control {
 public:
  explicit TextArea(QWidget* parent = nullptr);

  // The plain text, line breaks as '\n'.
  QString Text() const;
  // Replaces the whole text, in the area's own plain font and colour (whatever format the
  // text cursor was in); CR breaks lines.
  void SetText(const QString& text);

  // A styled text being built for the area, with the same steps as on the area itself.
  class Draft {
   public:
    void SetText(const QString& text);
    void SetTextFont(Integer start, Integer length, const QString& family);
    void SetTextSize(Integer start, Integer length, double px);
    void SetTextColor(Integer start, Integer length, Color c);
    void SetBold(Integer start, Integer length, bool on);

   private:
    friend class TextArea;
    explicit Draft(QTextDocument& document) : document_(document) {}
    QTextDocument& document_;
  };
  // Shows the styled text that `build` makes from the area's plain format. Each distinct
  // `key` (which must name the text and its styling) is built once and kept: showing a
  // key again shows the kept text, unless the user has edited it since, when it is built
  // anew. Either way the area then reads as if its text had just been replaced: cursor
  // at the start, scrolled to the top.
  void ShowStyledText(const QString& key, const std::function<void(Draft&)>& build);

  using Control::SetBold;
  using Control::SetTextFont;
  using Control::SetTextSize;
  void SetTextFont(Integer start, Integer length, const QString& family);
  void SetTextSize(Integer start, Integer length, double px);
  void SetTextColor(Integer start, Integer length, Color c);
  void SetBold(Integer start, Integer length, bool on);

  // The defaults of the whole area: text colour and background.
  Color TextColor() const;
  void SetTextColor(Color c);
  Color BackColor() const;
  void SetBackColor(Color c);
  bool ReadOnly() const { return isReadOnly(); }
  void SetReadOnly(bool on) { setReadOnly(on); }

  // On: a word that the user types, pastes or drops and that the dictionary does not know
  // gets the platform's spell-check underline once it is finished (a character that is
  // no part of a word follows it, or the cursor or the focus leaves it). Text the
  // program puts in is never judged. A right click on an underlined word offers the
  // dictionary's suggestions at the top of the context menu. Without a dictionary
  // nothing is underlined.
  bool AutomaticallyCheckSpelling() const { return spellChecking_; }
  void SetAutomaticallyCheckSpelling(bool on);
  // The dictionary used: SpellChecker::Shared() unless set otherwise; it must outlive
  // the area.
  void SetSpellChecker(SpellChecker& checker);
  // On: the selection shows only while the area has the focus (and while a menu opened
  // over it is open); it is kept meanwhile.
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool on);
  // On: while the area has the focus its edge is drawn in the focus colour all round.
  bool UseFocusRing() const { return useFocusRing_; }
  void SetUseFocusRing(bool on);
  // Whether the area shows itself focused: it has the focus, or a menu opened over it
  // has taken the focus for a while.
  bool ShowsFocus() const { return showsFocus_; }

 protected:
  // Every paste and drop (keys, Edit menu, context menu, middle-click selection, drag
  // and drop) comes here. Only readable, non-empty text goes in, in the format of the
  // text before it, as the user's; anything else, including mime data with no formats at
  // all (what an unowned X11 clipboard or selection gives), is ignored.
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  struct KeptText {
    QTextDocument* document = nullptr;  // a child of the area
    quint64 lastUse = 0;
  };
  void ShowDocument(QTextDocument* document);

  // The format the user's text takes at the cursor: that of the text before it, marked
  // as typed.
  QTextCharFormat TypedFormat() const;
  // Inserts `text` as the user's at the cursor, in place of the selection, in one step.
  void InsertTyped(const QString& text);
  // The word being typed: held unjudged until the cursor leaves it.
  void HoldWordAtCursor();
  void ReleaseHeldWord();
  void FollowCursor();
  int HeldPosition() const;
  SpellChecker& Checker() const;
  void AttachHighlighter(QTextDocument* document);
  void DrawFocusRing();

  QHash<QString, KeptText> kept_;
  quint64 uses_ = 0;

  bool spellChecking_ = false;
  SpellChecker* checker_ = nullptr;
  bool holding_ = false;
  bool typing_ = false;
  QTextCursor held_;  // selects the word held unjudged
  bool hideSelection_ = false;
  bool useFocusRing_ = false;
  bool showsFocus_ = false;
};

// Tabs along the top of one page each. Page(n) (1-based) is the widget to put the
// controls of page n on; every page covers the whole panel, so a control's design
// rectangle on a page is in the panel's own pixels, and only the selected page shows.
// The tabs' text is 18 pixels unless set otherwise.
class TabPanel : public QWidget, public Control {
 public:
  explicit TabPanel(QWidget* parent = nullptr);

  std::function<void(TabPanel&)> Change;

  // The tab captions, one per line, separated by CR; a trailing CR adds no tab. Makes
  // one page per tab, keeping the pages (and their controls) that already exist.
  void SetTabDefinition(const QString& captions);
  Integer PageCount() const;
  QWidget* Page(Integer n);
  // The selected tab, counted from 0; an index outside the tabs changes nothing.
  Integer Value() const;
  void SetValue(Integer index);
  QTabBar& TabBar() { return *bar_; }

  // The panel's help text shows over its tab bar only: the pages and the controls on
  // them never show it, though Qt hands a control's unanswered help request on to the
  // panel.
  QString HelpTag() const override;
  void SetHelpTag(const QString& text) override;

 protected:
  QWidget& TextWidget() override;
  void DesignRectChanged() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowSelectedPage();
  void PlacePages();
  void PlaceBar();

  QTabBar* bar_;
  std::vector<QWidget*> pages_;
};

class PushButton : public QPushButton, public Control {
 public:
  explicit PushButton(QWidget* parent = nullptr);

  std::function<void(PushButton&)> Action;

  QString Caption() const;
  void SetCaption(const QString& caption);
};

// A window's controls by name.
class ControlTable {
 public:
  // Enters `control` under its Name; false (and nothing entered) when the name is
  // empty or already taken by a control that still exists.
  bool Add(Control* control);
  Control* Find(const QString& name) const;
  // The control named `name` as kind K, or nullptr when there is none or it is of
  // another kind.
  template <class K>
  K* Find(const QString& name) const {
    return dynamic_cast<K*>(Find(name));
  }
  Integer Count() const;
  // Orders keyboard focus among the controls of each parent by their TabIndex (in
  // entry order where two are equal).
  void ApplyTabOrder() const;

 private:
  struct Entry {
    Control* control = nullptr;
    QPointer<QWidget> widget;  // to notice a control that has been deleted
  };
  QHash<QString, Entry> entries_;
  std::vector<QString> order_;  // names in the order they were entered
};

}  // namespace orsolan
