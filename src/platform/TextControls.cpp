// The controls that show text: Label, PopupMenu, CheckBox, TextArea and PushButton.
#include <QAbstractItemView>
#include <QMimeData>
#include <QPalette>
#include <QScrollBar>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/QtColor.h"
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

// Set on a kept document once the user edits it.
constexpr char kEdited[] = "orsolanEdited";

}  // namespace

void TextArea::SetText(const QString& text) {
  // setPlainText gives the new text the cursor's character format (bold, if the cursor
  // rests in a bold heading): start from the area's plain format instead.
  QTextCursor cursor = textCursor();
  cursor.clearSelection();
  cursor.setCharFormat(QTextCharFormat());
  setTextCursor(cursor);
  setPlainText(WithLineBreaks(text));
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
    if (document && !document->property(kEdited).toBool() && document->defaultFont() == font()) {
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
  connect(document, &QTextDocument::contentsChanged, document, [document] { document->setProperty(kEdited, true); });
}

void TextArea::ShowDocument(QTextDocument* document) {
  QTextDocument* previous = this->document();
  if (previous != document) {
    // A document of ours that is no longer kept (one the user edited) goes once replaced;
    // the area's first document belongs to its text control, which deletes it itself.
    bool kept = false;
    for (const KeptText& k : std::as_const(kept_)) kept = kept || k.document == previous;
    const bool dispose = previous && previous->parent() == this && !kept;
    setDocument(document);
    if (dispose) previous->deleteLater();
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
  // Qt's own insertion, handed data that holds the text alone, pastes it as always.
  QMimeData plain;
  plain.setText(text);
  QTextEdit::insertFromMimeData(&plain);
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
