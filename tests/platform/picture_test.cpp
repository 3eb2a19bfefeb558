/*
 * Checks Picture: new pictures come filled, white by default or with a given colour; sizes and
 * depths it cannot make give a null picture that still takes drawing calls; copies and saved files
 * hold what its Graphics surface drew up to that point; and FromResource loads ":/<name>.png" from
 * the resources.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/Picture.h"
#include "support/QtPrinters.h"

using namespace orsolan;

TEST(Picture, NewPicturesAreFilledBeforeUse) {
  Picture white(800, 700);
  ASSERT_FALSE(white.IsNull());
  EXPECT_EQ(white.Width(), 800);
  EXPECT_EQ(white.Height(), 700);
  EXPECT_EQ(white.Depth(), 32);
  EXPECT_EQ(white.Graphics().Width(), 800);
  EXPECT_EQ(white.Graphics().Height(), 700);
  const QImage img = white.Image();
  // Corners, the middle and one odd point check that the whole area was filled, not just part of
  // it.
  for (const QPoint p : {QPoint(0, 0), QPoint(799, 699), QPoint(400, 350), QPoint(17, 600)}) {
    EXPECT_EQ(img.pixelColor(p), QColor(255, 255, 255));
  }
  // The fourth argument is the fill colour, and the bottom-right pixel shows it reaches the far
  // corner.
  EXPECT_EQ(Picture(10, 10, 32, RGB(245, 245, 200)).Image().pixelColor(9, 9), QColor(245, 245, 200));
}

TEST(Picture, SizesAndDepthsItCannotMakeGiveANullPicture) {
  EXPECT_TRUE(Picture().IsNull());
  EXPECT_TRUE(Picture(0, 700).IsNull());
  EXPECT_TRUE(Picture(800, -1).IsNull());
  EXPECT_TRUE(Picture(800, 700, 7).IsNull());
  // A million pixels on each side is refused just like the bad sizes above.
  EXPECT_TRUE(Picture(1 << 20, 1 << 20).IsNull());
  Picture none;
  none.Graphics().FillRect(0, 0, 10, 10);  // draws nothing, fails nothing
  EXPECT_EQ(none.Graphics().Width(), 0);
}

TEST(Picture, CopiesKeepWhatWasDrawnAndStayApart) {
  Picture pic(20, 20);
  pic.Graphics().ForeColor = RGB(255, 0, 0);
  pic.Graphics().FillRect(0, 0, 10, 10);
  const Picture copy = pic;  // finishes the drawing so far
  pic.Graphics().FillRect(10, 10, 10, 10);  // drawing goes on, on the original only
  // Pixel (5, 5) lies in the first fill, while (15, 15) lies only in the second, which the copy
  // must not show.
  EXPECT_EQ(copy.Image().pixelColor(5, 5), QColor(255, 0, 0));
  EXPECT_EQ(copy.Image().pixelColor(15, 15), QColor(255, 255, 255));
  EXPECT_EQ(pic.Image().pixelColor(15, 15), QColor(255, 0, 0));
}

TEST(Picture, SavedFileHoldsTheDrawing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Picture pic(800, 700);
  pic.Graphics().ForeColor = RGB(0, 0, 255);
  pic.Graphics().FillRect(100, 100, 50, 50);
  const QString path = dir.filePath("diagram.png");
  ASSERT_TRUE(pic.Save(path));  // the painter is ended before the write
  const QImage back(path);
  EXPECT_EQ(back.size(), QSize(800, 700));
  EXPECT_EQ(back.pixelColor(120, 120), QColor(0, 0, 255));
  // A null picture has nothing to write, so Save reports failure.
  EXPECT_FALSE(Picture().Save(dir.filePath("none.png")));
}

TEST(Picture, FromResource) {
  EXPECT_TRUE(Picture::FromResource("NoSuchPicture").IsNull());
  EXPECT_TRUE(Picture::FromResource("").IsNull());
  // Qt's own resources stand in for the program's: ":/<name>.png".
  const QString name = "qt-project.org/styles/commonstyle/images/standardbutton-cancel-16";
  ASSERT_TRUE(QFile::exists(":/" + name + ".png"));
  const Picture found = Picture::FromResource(name);
  EXPECT_FALSE(found.IsNull());
  EXPECT_EQ(found.Width(), 16);
}
