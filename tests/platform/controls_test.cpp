#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Controls.h"
#include "platform/Graphics.h"
#include "platform/Text.h"
#include "support/QtPrinters.h"

using namespace orsolan;

namespace {

const QString CR = Chr(13);

}  // namespace

TEST(ScrollBar, ValueChangedOnlyOnARealChangeAndNeverOutOfRange) {
  ScrollBar s;
  s.SetRange(200, 1013);
  s.SetValue(1013);
  s.SetLineStep(1);
  s.SetPageStep(10);
  std::vector<Integer> seen;
  s.ValueChanged = [&](ScrollBar& bar) { seen.push_back(bar.Value()); };

  s.SetValue(1013);  // no change
  s.SetValue(5000);  // clamped to 1013: still no change
  EXPECT_TRUE(seen.empty());
  s.SetValue(1012);
  s.SetValue(-7);  // clamped to 200
  s.SetValue(Integer{1} << 40);  // far beyond int: clamped to 1013
  EXPECT_EQ(seen, (std::vector<Integer>{1012, 200, 1013}));

  // The user's steps come the same way; the step is the line step.
  seen.clear();
  s.triggerAction(QAbstractSlider::SliderSingleStepSub);
  s.triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(seen, (std::vector<Integer>{1012, 1002}));

  // Moving a bound past the value moves the value, with its event.
  seen.clear();
  s.SetMaximum(900);
  EXPECT_EQ(s.Value(), 900);
  s.SetMinimum(950);
  EXPECT_GE(s.Value(), s.Minimum());
  EXPECT_LE(s.Value(), s.Maximum());
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(s.orientation(), Qt::Horizontal);
}

TEST(PopupMenu, ItemsSelectionAndChange) {
  PopupMenu p;
  p.SetInitialValue("Challenges" + CR + "Question 1" + CR + "Question 2" + CR);  // trailing CR
  EXPECT_EQ(p.ListCount(), 3);
  EXPECT_EQ(p.List(2), "Question 2");
  EXPECT_EQ(p.List(3), "");
  EXPECT_EQ(p.List(-1), "");
  p.SetListIndex(0);
  int changes = 0;
  p.Change = [&](PopupMenu&) { ++changes; };

  p.SetListIndex(0);
  EXPECT_EQ(changes, 0);
  p.SetListIndex(2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(p.ListIndex(), 2);
  p.SetListIndex(7);  // outside: no selection
  EXPECT_EQ(p.ListIndex(), -1);
  EXPECT_EQ(changes, 2);

  // New items keep a selection that still exists.
  p.SetListIndex(1);
  changes = 0;
  p.SetInitialValue("a" + CR + "b" + CR + "" + CR + "d");
  EXPECT_EQ(p.ListCount(), 4);  // an empty line inside stays an item
  EXPECT_EQ(p.ListIndex(), 1);
  EXPECT_EQ(changes, 0);
  p.SetInitialValue("only");
  EXPECT_EQ(p.ListIndex(), -1);
  EXPECT_EQ(changes, 1);
}

// The open list shows every item whole, also when an item is wider than the closed
// popup and the style would make the list only as wide as the popup; the closed popup
// keeps its size.
TEST(PopupMenu, OpenListShowsEveryItemWhole) {
  QWidget window;
  window.resize(400, 300);
  const std::unique_ptr<QStyle> listAsWideAsThePopup(QStyleFactory::create("Windows"));
  ASSERT_NE(listAsWideAsThePopup, nullptr);
  PopupMenu p(&window);
  p.setStyle(listAsWideAsThePopup.get());
  p.SetTextFont("Helvetica");
  p.SetTextSize(16);
  p.SetInitialValue("Vertical Axis = Height" + CR + "Vertical Axis = Pressure" + CR +
                    "Vertical Axis = Log(Pressure)");
  p.setGeometry(10, 10, 170, 20);
  window.show();
  QApplication::processEvents();

  // Also when the list scrolls: its scroll bar takes none of the items' width.
  for (const auto& [index, visible] : {std::pair{0, 10}, std::pair{2, 10}, std::pair{1, 2}}) {
    p.setMaxVisibleItems(visible);
    p.setCurrentIndex(index);
    p.showPopup();
    QApplication::processEvents();
    const QAbstractItemView* list = p.view();
    ASSERT_TRUE(list->isVisible());
    for (int i = 0; i < p.count(); ++i) {
      const QModelIndex item = p.model()->index(i, 0);
      EXPECT_GE(list->viewport()->width(), list->sizeHintForIndex(item).width()) << i;
    }
    p.hidePopup();
    QApplication::processEvents();
    EXPECT_EQ(p.geometry(), QRect(10, 10, 170, 20));
  }
}

TEST(CheckBox, ActionOnlyOnARealChange) {
  CheckBox c;
  c.SetCaption("Show Cloud");
  c.SetState(1);
  int actions = 0;
  c.Action = [&](CheckBox& box) {
    ++actions;
    EXPECT_EQ(box.State(), box.Value() ? 1 : 0);
  };
  c.SetValue(true);
  EXPECT_EQ(actions, 0);
  c.SetValue(false);
  c.click();  // the user
  EXPECT_EQ(actions, 2);
  EXPECT_TRUE(c.Value());
  EXPECT_EQ(c.Caption(), "Show Cloud");
}

TEST(TextArea, StyledRangesCountCharactersOfTheText) {
  TextArea t;
  t.SetTextFont("Helvetica");
  t.SetTextSize(18);
  const QString text = QString::fromUtf8("Big Ideas") + CR + CR + QString::fromUtf8("Air at 15.0ºC rises.");
  t.SetText(text);
  EXPECT_EQ(t.Text(), orsolan::WithLineBreaks(text));
  t.SetTextSize(0, text.size(), 20);
  t.SetTextFont(0, text.size(), "Helvetica");
  t.SetBold(0, 9, true);
  t.SetTextColor(11, 3, RGB(100, 100, 100));

  auto formatAt = [&](int pos) {  // the format of the character at pos
    QTextCursor c(t.document());
    c.setPosition(pos + 1);
    return c.charFormat();
  };
  EXPECT_EQ(formatAt(0).fontWeight(), QFont::Bold);
  EXPECT_EQ(formatAt(8).fontWeight(), QFont::Bold);
  EXPECT_NE(formatAt(11).fontWeight(), QFont::Bold);
  EXPECT_EQ(formatAt(11).foreground().color(), QColor(100, 100, 100));
  EXPECT_NE(formatAt(14).foreground().color(), QColor(100, 100, 100));
  EXPECT_EQ(formatAt(20).font().pixelSize(), 20);
  EXPECT_TRUE(formatAt(20).font().family().startsWith("Helvetica"));
  EXPECT_EQ(formatAt(text.size() - 1).font().pixelSize(), 20) << "the last character";

  // Ranges are cut to the text; nothing outside it is touched and nothing fails.
  t.SetBold(text.size() - 2, 1000, true);
  EXPECT_EQ(formatAt(text.size() - 1).fontWeight(), QFont::Bold);
  t.SetBold(-5, 6, false);
  EXPECT_NE(formatAt(0).fontWeight(), QFont::Bold);
  t.SetBold(5000, 3, true);
  t.SetTextSize(3, -2, 40);

  // A new text takes the area's own look again.
  t.SetText("plain");
  EXPECT_NE(formatAt(0).fontWeight(), QFont::Bold);
  EXPECT_FALSE(t.isReadOnly());
}

namespace {

// Mime data that carries no readable text: nothing at all (what an X11 clipboard or
// selection that nobody owns hands over), bytes, a picture, HTML alone, empty text. (Links
// count as text: Qt reads them out as their addresses.)
std::vector<std::pair<const char*, std::function<void(QMimeData&)>>> UnreadableMimeData() {
  return {
      {"nothing", [](QMimeData&) {}},
      {"bytes", [](QMimeData& m) { m.setData("application/octet-stream", QByteArray("\0\1\2", 3)); }},
      {"picture", [](QMimeData& m) { m.setImageData(QImage(4, 4, QImage::Format_RGB32)); }},
      {"html alone", [](QMimeData& m) { m.setHtml("<b>bold</b>"); }},
      {"empty text", [](QMimeData& m) { m.setText(QString()); }},
  };
}

// Opens the text area's mime-data handling to the test.
struct PasteProbe : TextArea {
  using TextArea::canInsertFromMimeData;
  using TextArea::insertFromMimeData;
};

}  // namespace

TEST(TextArea, InsertsOnlyReadableTextFromMimeData) {
  PasteProbe t;
  t.SetText("ab");
  for (const auto& [name, fill] : UnreadableMimeData()) {
    QMimeData data;
    fill(data);
    EXPECT_FALSE(t.canInsertFromMimeData(&data)) << name;
    t.insertFromMimeData(&data);
    EXPECT_EQ(t.Text(), "ab") << name;
  }
  EXPECT_FALSE(t.canInsertFromMimeData(nullptr));
  t.insertFromMimeData(nullptr);
  EXPECT_EQ(t.Text(), "ab");

  // Text goes in plain at the cursor, even beside HTML.
  QMimeData data;
  data.setHtml("<b>x</b>");
  data.setText("x\ny");
  EXPECT_TRUE(t.canInsertFromMimeData(&data));
  t.moveCursor(QTextCursor::End);
  t.insertFromMimeData(&data);
  EXPECT_EQ(t.Text(), "abx\ny");
  EXPECT_EQ(t.toHtml().count("font-weight:700"), 0);
}

TEST(TextArea, PasteKeysMenuAndDropIgnoreAClipboardWithoutText) {
  TextArea t;
  t.SetText("ab");
  t.show();
  t.setFocus();
  t.moveCursor(QTextCursor::End);
  QClipboard& clipboard = *QGuiApplication::clipboard();
  auto pasteEveryWay = [&](const QMimeData* dropped) {
    for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_V, Qt::SHIFT | Qt::Key_Insert}) {
      QKeyEvent press(QEvent::KeyPress, keys.key(), keys.keyboardModifiers());
      QApplication::sendEvent(&t, &press);
    }
    t.paste();  // the Edit menu and the context menu
    const QPoint at = t.viewport()->rect().center();
    QMouseEvent middle(QEvent::MouseButtonRelease, at, t.viewport()->mapToGlobal(at), Qt::MiddleButton,
                       Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(t.viewport(), &middle);
    QDragEnterEvent enter(at, Qt::CopyAction, dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t.viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t.viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t.viewport(), &drop);
  };
  for (const auto& [name, fill] : UnreadableMimeData()) {
    auto* data = new QMimeData;  // the clipboard takes it
    fill(*data);
    clipboard.setMimeData(data);
    QMimeData dropped;
    fill(dropped);
    pasteEveryWay(&dropped);
    EXPECT_EQ(t.Text(), "ab") << name;
  }
  clipboard.setText("c");
  QMimeData dropped;
  dropped.setText("d");
  pasteEveryWay(&dropped);
  EXPECT_EQ(t.Text().count('c'), 3) << t.Text().toStdString();  // Ctrl+V, Shift+Insert, paste()
  EXPECT_TRUE(t.Text().contains('d')) << t.Text().toStdString();
  clipboard.clear();
}

TEST(Canvas, OnlyAClaimedPressSendsDrags) {
  Canvas c;
  c.resize(100, 100);
  bool claim = false;
  std::vector<QPoint> downs, drags;
  c.MouseDown = [&](Canvas&, int x, int y) {
    downs.emplace_back(x, y);
    return claim;
  };
  c.MouseDrag = [&](Canvas&, int x, int y) { drags.emplace_back(x, y); };

  auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, at, c.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&c, &e);
  };
  auto press = [&](QPointF at) { send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); };
  auto move = [&](QPointF at) { send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); };
  auto release = [&](QPointF at) { send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); };

  press({10, 20});
  move({12, 25});
  release({12, 25});
  EXPECT_EQ(downs, (std::vector<QPoint>{{10, 20}}));
  EXPECT_TRUE(drags.empty()) << "unclaimed";

  claim = true;
  press({30.7, 40.2});
  move({31, 45});
  move({31, -12});  // beyond the top edge while dragging
  release({31, -12});
  move({50, 50});  // after the release: no drag
  EXPECT_EQ(downs.back(), QPoint(30, 40));
  EXPECT_EQ(drags, (std::vector<QPoint>{{31, 45}, {31, -12}}));

  // Without a handler a press is not claimed.
  c.MouseDown = nullptr;
  drags.clear();
  press({1, 1});
  move({2, 2});
  EXPECT_TRUE(drags.empty());
}

TEST(Canvas, PaintDrawsOverTheBackdropOnASurfaceOfItsSize) {
  auto parent = std::make_unique<QWidget>();
  parent->resize(200, 100);
  auto* c = new Canvas(parent.get());
  c->SetBounds(10, 10, 150, 55);
  Picture icon(150, 50, 32, RGB(0, 128, 0));
  c->SetBackdrop(icon);
  QSizeF surface;
  c->Paint = [&](Canvas&, Graphics& g) {
    surface = QSizeF(g.Width(), g.Height());
    g.ForeColor = RGB(255, 0, 0);
    g.FillRect(0, 0, 10, 10);
  };
  const QImage shot = c->grab().toImage();
  EXPECT_EQ(surface, QSizeF(150, 55));
  EXPECT_EQ(shot.pixelColor(5, 5), QColor(255, 0, 0));
  EXPECT_EQ(shot.pixelColor(100, 30), QColor(0, 128, 0)) << "the backdrop at its own size";
  EXPECT_TRUE(c->Transparent());
}

TEST(TabPanel, OnlyTheSelectedPageShowsAndChangeFiresOnChange) {
  QWidget window;
  window.resize(1024, 756);
  auto* panel = new TabPanel(&window);
  panel->SetBounds(0, 0, 1024, 756);
  panel->SetTabDefinition("Overview" + CR + "Vertical Atmosphere" + CR + "Ideal Gas Law");
  ASSERT_EQ(panel->PageCount(), 3);
  EXPECT_EQ(panel->Page(0), nullptr);
  EXPECT_EQ(panel->Page(4), nullptr);
  EXPECT_EQ(panel->Value(), 0);

  auto* label = new Label(panel->Page(2));
  label->SetBounds(20, 50, 100, 20);
  auto* hidden = new Label(panel->Page(2));
  hidden->SetVisible(false);
  auto* first = new Canvas(panel->Page(1));
  window.show();

  int changes = 0;
  panel->Change = [&](TabPanel& p) {
    ++changes;
    EXPECT_EQ(p.Value(), 1);
  };
  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(label->isVisible());

  panel->SetValue(0);  // no change
  panel->SetValue(9);  // no such tab
  EXPECT_EQ(changes, 0);
  panel->TabBar().setCurrentIndex(1);  // as a click on the tab
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(first->isVisible());
  EXPECT_TRUE(label->isVisible());
  EXPECT_FALSE(hidden->isVisible());
  EXPECT_FALSE(hidden->Visible());
  // Design coordinates on a page are the panel's.
  EXPECT_EQ(label->mapTo(panel, QPoint(0, 0)), QPoint(20, 50));
  EXPECT_EQ(panel->Page(2)->geometry(), panel->rect());
  EXPECT_TRUE(panel->TabBar().isVisible());
  EXPECT_EQ(panel->TabBar().y(), 0);
  EXPECT_EQ(panel->TabBar().font().pixelSize(), 18);
}

TEST(ControlTable, FindsByNameWithAVerifiedKind) {
  QWidget window;
  ControlTable table;
  auto* slider = new ScrollBar(&window);
  slider->SetName("SfcTempScrollBarC");
  auto* canvas = new Canvas(&window);
  canvas->SetName("QuandrelCanvas0");
  auto* twin = new Canvas(&window);
  twin->SetName("QuandrelCanvas0");

  EXPECT_TRUE(table.Add(slider));
  EXPECT_TRUE(table.Add(canvas));
  EXPECT_FALSE(table.Add(twin)) << "a name is taken once";
  EXPECT_FALSE(table.Add(new Label(&window))) << "no name";
  EXPECT_EQ(table.Count(), 2);

  EXPECT_EQ(table.Find<ScrollBar>("SfcTempScrollBarC"), slider);
  EXPECT_EQ(table.Find<Canvas>("SfcTempScrollBarC"), nullptr) << "another kind";
  EXPECT_EQ(table.Find<Canvas>("QuandrelCanvas0"), canvas);
  EXPECT_EQ(table.Find<Canvas>("Nothing"), nullptr);
  EXPECT_EQ(table.Find("QuandrelCanvas0")->Kind(), ControlKind::Canvas);

  delete canvas;
  EXPECT_EQ(table.Find<Canvas>("QuandrelCanvas0"), nullptr) << "a deleted control is gone";
  EXPECT_TRUE(table.Add(twin));
}

TEST(Label, TextLookAndAlignment) {
  Label l;
  l.SetText("1013 mb");
  l.SetTextColor(RGB(255, 0, 0));
  l.SetTextFont("Helvetica");
  l.SetTextSize(16);
  l.SetTextAlign(1);
  EXPECT_EQ(l.Text(), "1013 mb");
  EXPECT_EQ(l.TextColor(), RGB(255, 0, 0));
  EXPECT_EQ(l.font().pixelSize(), 16);
  EXPECT_EQ(l.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  l.SetText("<b>not markup</b>");
  EXPECT_EQ(l.textFormat(), Qt::PlainText);
  l.SetHelpTag("Click for Big Ideas of Tab");
  EXPECT_EQ(l.toolTip(), "Click for Big Ideas of Tab");
}

TEST(ControlTable, FocusFollowsTabIndexWithinEachParent) {
  QWidget window;
  ControlTable table;
  std::vector<CheckBox*> boxes;
  for (int i : {0, 2, 1, 3}) {
    auto* box = new CheckBox(&window);
    box->SetName(QString("Box%1").arg(i));
    box->SetTabIndex(i);
    table.Add(box);
    boxes.push_back(box);
  }
  table.ApplyTabOrder();
  // The next control that takes focus; the chain runs round through the window.
  auto next = [](QWidget* w) {
    do w = w->nextInFocusChain();
    while (w->focusPolicy() == Qt::NoFocus);
    return w;
  };
  // Made in the order 0, 2, 1, 3; focus goes 0, 1, 2, 3.
  EXPECT_EQ(next(boxes[0]), boxes[2]);
  EXPECT_EQ(next(boxes[2]), boxes[1]);
  EXPECT_EQ(next(boxes[1]), boxes[3]);
}
