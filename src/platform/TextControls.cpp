// The controls that show text: Label, PopupMenu, CheckBox, TextArea and PushButton.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/QtColor.h"
#include "platform/Spelling.h"
#include "platform/Text.h"

namespace orsolan {

namespace {

// The lines of a CR-separated list; a trailing CR adds no empty line.
QStringList Lines(const QString& text) {
  QStringList lines = text.split(kCR);
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace

// ---------------------------------------------------------------- Label

Label::Label(QWidget* parent) : QLabel(parent), Control(*this, ControlKind::Label) {
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::NoTextInteraction);
  SetTextAlign(0);
  ShowInParent();
}

QString Label::Text() const { return text(); }
void Label::SetText(const QString& text) { setText(WithLineBreaks(text)); }

Color Label::TextColor() const { return FromQColor(palette().color(QPalette::WindowText)); }

void Label::SetTextColor(Color c) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, ToQColor(c));
  setPalette(p);
}

void Label::SetTextAlign(Integer code) {
  align_ = code;
  Qt::Alignment h = Qt::AlignLeft;
  if (code == 2) h = Qt::AlignHCenter;
  if (code == 3) h = Qt::AlignRight;
  setAlignment(h | Qt::AlignVCenter);
}

bool Label::Multiline() const { return wordWrap(); }
void Label::SetMultiline(bool on) { setWordWrap(on); }

bool Label::Selectable() const { return textInteractionFlags() & Qt::TextSelectableByMouse; }
void Label::SetSelectable(bool on) {
  setTextInteractionFlags(on ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
}

// ---------------------------------------------------------------- PopupMenu

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent), Control(*this, ControlKind::PopupMenu) {
  // currentIndexChanged comes only when the selection really changes.
  connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
    if (Change) Change(*this);
  });
  ShowInParent();
}

void PopupMenu::SetInitialValue(const QString& items) {
  const int before = currentIndex();
  const QStringList lines = Lines(items);
  {
    const QSignalBlocker quiet(this);
    clear();
    addItems(lines);
    setCurrentIndex(before >= 0 && before < lines.size() ? before : -1);
  }
  if (currentIndex() != before && Change) Change(*this);
}

Integer PopupMenu::ListCount() const { return count(); }

QString PopupMenu::List(Integer index) const {
  return index >= 0 && index < count() ? itemText(static_cast<int>(index)) : QString();
}

Integer PopupMenu::ListIndex() const { return currentIndex(); }

void PopupMenu::SetListIndex(Integer index) {
  setCurrentIndex(index >= 0 && index < count() ? static_cast<int>(index) : -1);
}

void PopupMenu::showPopup() {
  QAbstractItemView* list = view();
  int width = list->sizeHintForColumn(0) + 2 * list->frameWidth();
  if (count() > maxVisibleItems()) width += list->verticalScrollBar()->sizeHint().width();
  list->setMinimumWidth(width);
  QComboBox::showPopup();
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent), Control(*this, ControlKind::CheckBox) {
  // toggled comes only when the tick really changes.
  connect(this, &QAbstractButton::toggled, this, [this](bool) {
    if (Action) Action(*this);
  });
  ShowInParent();
}

bool CheckBox::Value() const { return isChecked(); }
void CheckBox::SetValue(bool ticked) { setChecked(ticked); }
Integer CheckBox::State() const { return isChecked() ? 1 : 0; }
void CheckBox::SetState(Integer state) { setChecked(state != 0); }
QString CheckBox::Caption() const { return text(); }
void CheckBox::SetCaption(const QString& caption) { setText(WithLineBreaks(caption)); }

// ---------------------------------------------------------------- TextArea

TextArea::TextArea(QWidget* parent) : QTextEdit(parent), Control(*this, ControlKind::TextArea) {
  setAcceptRichText(false);
  setLineWrapMode(QTextEdit::WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  SetTransparent(false);
  connect(this, &QTextEdit::cursorPositionChanged, this, [this] { FollowCursor(); });
  ShowInParent();
}

QString TextArea::Text() const { return toPlainText(); }

namespace {

// Applies `format` over [start, start + length) of the document's text, cut to the text.
void StyleRange(QTextDocument& document, Integer start, Integer length, const QTextCharFormat& format) {
  // The document's last position is its closing paragraph mark, not text.
  const Integer end = document.characterCount() - 1;
  const Integer from = std::clamp<Integer>(start, 0, end);
  const Integer to = length > 0 ? std::clamp<Integer>(from + std::min<Integer>(length, end), from, end) : from;
  if (to <= from) return;
  QTextCursor cursor(&document);
  cursor.setPosition(static_cast<int>(from));
  cursor.setPosition(static_cast<int>(to), QTextCursor::KeepAnchor);
  cursor.mergeCharFormat(format);
}

QTextCharFormat FontFormat(const QString& family) {
  QTextCharFormat f;
  f.setFontFamilies({MakeFont(family, 0).family()});
  return f;
}

QTextCharFormat SizeFormat(double px) {
  QTextCharFormat f;
  f.setProperty(QTextFormat::FontPixelSize, FontPixelSize(px));
  return f;
}

QTextCharFormat ColorFormat(Color c) {
  QTextCharFormat f;
  f.setForeground(ToQColor(c));
  return f;
}

QTextCharFormat BoldFormat(bool on) {
  QTextCharFormat f;
  f.setFontWeight(on ? QFont::Bold : QFont::Normal);
  return f;
}

// Kept styled texts per area; the least recently shown goes first.
constexpr qsizetype kKeptTexts = 64;

}  // namespace

void TextArea::SetText(const QString& text) {
  // setPlainText gives the new text the cursor's character format (bold, if the cursor
  // rests in a bold heading): start from the area's plain format instead.
  holding_ = false;
  held_ = QTextCursor();
  QTextCursor cursor = textCursor();
  cursor.clearSelection();
  cursor.setCharFormat(QTextCharFormat());
  setTextCursor(cursor);
  setPlainText(WithLineBreaks(text));
  // No longer the text that a kept document was built with (Qt counts a text set anew as
  // unmodified).
  document()->setModified(true);
}

void TextArea::SetTextFont(Integer start, Integer length, const QString& family) {
  StyleRange(*document(), start, length, FontFormat(family));
}

void TextArea::SetTextSize(Integer start, Integer length, double px) {
  StyleRange(*document(), start, length, SizeFormat(px));
}

void TextArea::SetTextColor(Integer start, Integer length, Color c) {
  StyleRange(*document(), start, length, ColorFormat(c));
}

void TextArea::SetBold(Integer start, Integer length, bool on) {
  StyleRange(*document(), start, length, BoldFormat(on));
}

void TextArea::Draft::SetText(const QString& text) { document_.setPlainText(WithLineBreaks(text)); }

void TextArea::Draft::SetTextFont(Integer start, Integer length, const QString& family) {
  StyleRange(document_, start, length, FontFormat(family));
}

void TextArea::Draft::SetTextSize(Integer start, Integer length, double px) {
  StyleRange(document_, start, length, SizeFormat(px));
}

void TextArea::Draft::SetTextColor(Integer start, Integer length, Color c) {
  StyleRange(document_, start, length, ColorFormat(c));
}

void TextArea::Draft::SetBold(Integer start, Integer length, bool on) {
  StyleRange(document_, start, length, BoldFormat(on));
}

void TextArea::ShowStyledText(const QString& key, const std::function<void(Draft&)>& build) {
  ++uses_;
  auto found = kept_.find(key);
  if (found != kept_.end()) {
    QTextDocument* document = found->document;
    // A kept text counts as edited while the user's edits stand (undone, it is the text
    // built again); what the area only draws over it, its underlines, is no edit.
    if (document && !document->isModified() && document->defaultFont() == font()) {
      found->lastUse = uses_;
      ShowDocument(document);
      return;
    }
    if (document && document != this->document()) delete document;
    kept_.erase(found);
  }

  // Built apart from the area, so that no step lays the text out again; it starts from
  // the area's plain format, with nothing carried over from the text shown before.
  auto* document = new QTextDocument(this);
  document->setDefaultFont(font());
  document->setUndoRedoEnabled(false);
  Draft draft(*document);
  build(draft);
  document->setUndoRedoEnabled(true);
  document->setModified(false);

  if (kept_.size() >= kKeptTexts) {
    auto oldest = kept_.end();
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
      if (it->document != this->document() && (oldest == kept_.end() || it->lastUse < oldest->lastUse)) oldest = it;
    }
    if (oldest != kept_.end()) {
      delete oldest->document;
      kept_.erase(oldest);
    }
  }
  kept_.insert(key, KeptText{document, uses_});
  ShowDocument(document);
}

void TextArea::ShowDocument(QTextDocument* document) {
  QTextDocument* previous = this->document();
  if (previous != document) {
    ReleaseHeldWord();
    // A document of ours that is no longer kept (one the user edited) goes once replaced;
    // the area's first document belongs to its text control, which deletes it itself.
    bool kept = false;
    for (const KeptText& k : std::as_const(kept_)) kept = kept || k.document == previous;
    const bool dispose = previous && previous->parent() == this && !kept;
    setDocument(document);
    if (dispose) previous->deleteLater();
    AttachHighlighter(document);
  }
  QTextCursor cursor(document);
  cursor.movePosition(QTextCursor::Start);
  setTextCursor(cursor);
  if (QScrollBar* bar = verticalScrollBar()) bar->setValue(bar->minimum());
}

namespace {

// The plain text that `source` carries; empty when it carries none.
QString ReadableText(const QMimeData* source) {
  if (!source || !source->hasText()) return QString();
  return source->text();
}

}  // namespace

bool TextArea::canInsertFromMimeData(const QMimeData* source) const {
  return !ReadableText(source).isEmpty();
}

void TextArea::insertFromMimeData(const QMimeData* source) {
  const QString text = ReadableText(source);
  if (text.isEmpty()) return;
  // Pasted words are whole words: the one being typed is finished too.
  ReleaseHeldWord();
  InsertTyped(text);
  ensureCursorVisible();
}

Color TextArea::TextColor() const { return FromQColor(palette().color(QPalette::Text)); }

void TextArea::SetTextColor(Color c) {
  QPalette p = palette();
  p.setColor(QPalette::Text, ToQColor(c));
  setPalette(p);
}

Color TextArea::BackColor() const { return FromQColor(palette().color(QPalette::Base)); }

void TextArea::SetBackColor(Color c) {
  QPalette p = palette();
  p.setColor(QPalette::Base, ToQColor(c));
  setPalette(p);
}

namespace {

// Whether the key types its text, as Qt's text controls judge it: a printable character,
// not one that comes with a Ctrl shortcut.
bool TypesText(const QKeyEvent& e) {
  const QString text = e.text();
  if (text.isEmpty()) return false;
  const Qt::KeyboardModifiers held = e.modifiers() & ~Qt::KeypadModifier;
  if (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
  const QChar c = text.front();
  return c.isPrint() || c.category() == QChar::Other_Format || c.isHighSurrogate();
}

// The dictionary's suggestions offered on an underlined word.
constexpr int kMostSuggestions = 5;

// The highlighter that underlines the misspelled words of `document`, if it has one.
SpellHighlighter* HighlighterOf(const QTextDocument* document) {
  return document->findChild<SpellHighlighter*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

QTextCharFormat TextArea::TypedFormat() const {
  QTextCharFormat format = textCursor().charFormat();
  MarkTyped(format);
  return format;
}

void TextArea::InsertTyped(const QString& text) {
  QTextCursor cursor = textCursor();
  cursor.insertText(text, TypedFormat());
  setTextCursor(cursor);
}

void TextArea::keyPressEvent(QKeyEvent* event) {
  if (isReadOnly() || !TypesText(*event)) {
    QTextEdit::keyPressEvent(event);
    return;
  }
  // The word the cursor touches is being typed: left unjudged until it is finished.
  holding_ = true;
  typing_ = true;
  if (textCursor().hasSelection()) {
    // Qt would take the cursor's format for the selection itself: insert here instead,
    // in place of the selection, as one step.
    InsertTyped(event->text());
    ensureCursorVisible();
    event->accept();
  } else {
    setCurrentCharFormat(TypedFormat());
    QTextEdit::keyPressEvent(event);
  }
  typing_ = false;
  HoldWordAtCursor();
}

void TextArea::inputMethodEvent(QInputMethodEvent* event) {
  const bool commits = !isReadOnly() && !event->commitString().isEmpty();
  if (commits) {
    holding_ = true;
    typing_ = true;
    if (!textCursor().hasSelection() && event->replacementLength() == 0) setCurrentCharFormat(TypedFormat());
  }
  QTextEdit::inputMethodEvent(event);
  if (commits) {
    typing_ = false;
    HoldWordAtCursor();
  }
}

void TextArea::HoldWordAtCursor() {
  const QTextCursor cursor = textCursor();
  const WordSpan word = WordAround(cursor.block().text(), cursor.positionInBlock());
  if (word.length == 0) {
    ReleaseHeldWord();
    return;
  }
  holding_ = true;
  held_ = QTextCursor(document());
  held_.setPosition(cursor.block().position() + word.start);
  held_.setPosition(cursor.block().position() + word.End(), QTextCursor::KeepAnchor);
}

void TextArea::FollowCursor() {
  if (!holding_ || typing_) return;
  const int at = textCursor().position();
  if (held_.isNull() || held_.document() != document() || at < held_.selectionStart() ||
      at > held_.selectionEnd()) {
    ReleaseHeldWord();
  }
}

void TextArea::ReleaseHeldWord() {
  if (!holding_) return;
  holding_ = false;
  const QTextCursor held = held_;
  held_ = QTextCursor();
  if (held.isNull() || held.document() != document()) return;
  if (SpellHighlighter* highlighter = HighlighterOf(document())) {
    highlighter->rehighlightBlock(held.block());
  }
}

SpellChecker& TextArea::Checker() const { return checker_ ? *checker_ : SpellChecker::Shared(); }

int TextArea::HeldPosition() const { return holding_ ? textCursor().position() : -1; }

void TextArea::AttachHighlighter(QTextDocument* document) {
  if (!spellChecking_ || !document) return;
  if (HighlighterOf(document)) return;
  new SpellHighlighter(document, Checker(), [this, document] { return this->document() == document ? HeldPosition() : -1; });
}

void TextArea::SetAutomaticallyCheckSpelling(bool on) {
  if (on == spellChecking_) return;
  spellChecking_ = on;
  if (on) {
    AttachHighlighter(document());
    return;
  }
  // Each highlighter takes its underlines with it.
  std::vector<QTextDocument*> documents{document()};
  for (const KeptText& k : std::as_const(kept_)) documents.push_back(k.document);
  for (QTextDocument* d : documents) {
    if (d) delete HighlighterOf(d);
  }
}

void TextArea::SetSpellChecker(SpellChecker& checker) {
  checker_ = &checker;
  if (spellChecking_) {
    SetAutomaticallyCheckSpelling(false);
    SetAutomaticallyCheckSpelling(true);
  }
}

void TextArea::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu(event->pos());
  if (!menu) return;
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const int at = event->reason() == QContextMenuEvent::Keyboard ? textCursor().position()
                                                                : cursorForPosition(event->pos()).position();
  const WordSpan marked = spellChecking_ ? SpellHighlighter::MarkedWordAt(*document(), at) : WordSpan{};
  if (marked.length > 0) {
    QTextCursor word(document());
    word.setPosition(marked.start);
    word.setPosition(marked.End(), QTextCursor::KeepAnchor);
    const QStringList suggestions = Checker().Suggestions(word.selectedText(), kMostSuggestions);
    QAction* first = menu->actions().value(0);
    for (const QString& suggestion : suggestions) {
      auto* action = new QAction(suggestion, menu);
      connect(action, &QAction::triggered, this, [this, word, suggestion]() mutable {
        if (word.document() != document()) return;
        word.beginEditBlock();  // one undo step, apart from the typing before it
        word.insertText(suggestion);
        word.endEditBlock();
      });
      menu->insertAction(first, action);
    }
    if (!suggestions.isEmpty()) menu->insertSeparator(first);
  }
  menu->popup(event->globalPos());
}

void TextArea::SetHideSelection(bool on) {
  hideSelection_ = on;
  // Qt draws the selection of an area without the focus in the inactive highlight: no
  // brush there draws nothing at all, not even the text again.
  QPalette p = palette();
  const QPalette base = QApplication::palette(this);
  for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
    p.setBrush(QPalette::Inactive, role, on ? QBrush(Qt::NoBrush) : base.brush(QPalette::Inactive, role));
  }
  setPalette(p);
}

void TextArea::SetUseFocusRing(bool on) {
  useFocusRing_ = on;
  update();
}

void TextArea::focusInEvent(QFocusEvent* event) {
  QTextEdit::focusInEvent(event);
  showsFocus_ = true;
  update();
}

void TextArea::focusOutEvent(QFocusEvent* event) {
  // A menu opened over the area (its context menu, one of the menu bar) takes the focus
  // only while it is open: the area goes on showing its selection and its ring.
  if (event->reason() == Qt::PopupFocusReason && hideSelection_) {
    event->accept();
    return;
  }
  QTextEdit::focusOutEvent(event);
  ReleaseHeldWord();
  showsFocus_ = false;
  update();
}

bool TextArea::event(QEvent* event) {
  const bool done = QTextEdit::event(event);
  // The frame is the area's own paint; the text and the scroll bar lie within it.
  if (event->type() == QEvent::Paint && useFocusRing_ && showsFocus_) DrawFocusRing();
  return done;
}

void TextArea::DrawFocusRing() {
  QPainter painter(this);
  QStyleOptionFrame option;
  option.initFrom(this);
  option.rect = rect();
  option.lineWidth = frameWidth();
  option.midLineWidth = 0;
  option.state |= QStyle::State_HasFocus | QStyle::State_Sunken;
  style()->drawPrimitive(QStyle::PE_FrameLineEdit, &option, &painter, this);
}

// ---------------------------------------------------------------- PushButton

PushButton::PushButton(QWidget* parent) : QPushButton(parent), Control(*this, ControlKind::PushButton) {
  connect(this, &QAbstractButton::clicked, this, [this](bool) {
    if (Action) Action(*this);
  });
  ShowInParent();
}

QString PushButton::Caption() const { return text(); }
void PushButton::SetCaption(const QString& caption) { setText(WithLineBreaks(caption)); }

}  // namespace orsolan
