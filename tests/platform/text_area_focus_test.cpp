// A text area with and without the focus: its selection shows only with the focus (and
// while a menu opened over it is open), and its edge is drawn in the focus colour while
// it has the focus, with nothing inside moving.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>

#include "platform/Controls.h"
#include "support/QtPrinters.h"

using namespace orsolan;

namespace {

// A window with a text area and a button to take the focus from it.
struct Focus : ::testing::Test {
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(&area);
    layout->addWidget(&other);
    window.resize(300, 200);
    area.SetText("Air rises, cools and forms clouds.\\nThen it rains.");
    area.setCursorWidth(0);  // no blinking caret in the pictures
    area.SetHideSelection(true);
    area.SetUseFocusRing(true);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  QImage Picture() { return area.grab().toImage().convertToFormat(QImage::Format_RGB32); }

  // Pixels of `image` in the selection's colour.
  int HighlightPixels(const QImage& image) {
    const QRgb highlight = area.palette().color(QPalette::Active, QPalette::Highlight).rgb();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == highlight ? 1 : 0;
    return n;
  }

  void FocusArea() {
    area.setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(area.hasFocus());
  }
  void FocusOther() {
    other.setFocus(Qt::TabFocusReason);
    ASSERT_FALSE(area.hasFocus());
  }

  QWidget window;
  TextArea area;
  QPushButton other{"Other"};
};

}  // namespace

TEST_F(Focus, TheSelectionShowsOnlyWithTheFocusAndIsKept) {
  FocusOther();
  const QImage plain = Picture();
  FocusArea();
  area.selectAll();
  const QImage selected = Picture();
  EXPECT_GT(HighlightPixels(selected), 500);

  FocusOther();
  EXPECT_EQ(Picture(), plain) << "without the focus the area looks as with nothing selected";
  EXPECT_TRUE(area.textCursor().hasSelection());
  EXPECT_EQ(area.textCursor().selectedText().size(), area.Text().size());

  FocusArea();
  EXPECT_EQ(Picture(), selected);

  // A context menu opened on the area leaves the selection showing.
  const QPoint at = area.viewport()->rect().center();
  QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, area.viewport()->mapToGlobal(at));
  QApplication::sendEvent(area.viewport(), &menuEvent);
  QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Picture(), selected);
  menu->close();
  EXPECT_EQ(Picture(), selected);

  // Off, the selection keeps showing (in the inactive colours) without the focus.
  area.SetHideSelection(false);
  FocusOther();
  EXPECT_NE(Picture(), plain);
}

TEST_F(Focus, TheEdgeTakesTheFocusColourAndNothingInsideMoves) {
  FocusOther();
  const QImage without = Picture();
  const QRect viewport = area.viewport()->geometry();
  const QSizeF laidOut = area.document()->size();
  FocusArea();
  const QImage with = Picture();

  // Every pixel of the edge changes, to a colour nearer the focus colour than the frame's.
  const QColor focus = area.palette().color(QPalette::Active, QPalette::Highlight);
  const auto distance = [](QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
  };
  const int w = with.width();
  const int h = with.height();
  int edge = 0;
  int towardFocus = 0;
  for (int x = 2; x < w - 2; ++x) {
    for (const int y : {0, h - 1}) {
      ++edge;
      towardFocus += distance(with.pixelColor(x, y), focus) < distance(without.pixelColor(x, y), focus) ? 1 : 0;
    }
  }
  for (int y = 2; y < h - 2; ++y) {
    for (const int x : {0, w - 1}) {
      ++edge;
      towardFocus += distance(with.pixelColor(x, y), focus) < distance(without.pixelColor(x, y), focus) ? 1 : 0;
    }
  }
  EXPECT_EQ(towardFocus, edge);
  // Within the edge all stays as it was.
  const QRect inside = area.rect().adjusted(area.frameWidth(), area.frameWidth(), -area.frameWidth(), -area.frameWidth());
  EXPECT_EQ(with.copy(inside), without.copy(inside));
  EXPECT_EQ(area.viewport()->geometry(), viewport);
  EXPECT_EQ(area.document()->size(), laidOut);

  FocusOther();
  EXPECT_EQ(Picture(), without);
  area.SetUseFocusRing(false);
  FocusArea();
  EXPECT_EQ(Picture(), without);
}
