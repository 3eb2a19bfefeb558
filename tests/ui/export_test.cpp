#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <stdexcept>

#include "app/DrawingSettings.h"
#include "export/DiagramExport.h"
#include "platform/PictureExport.h"
#include "model/AtmosphereModel.h"
#include "platform/MsgBox.h"
#include "platform/Picture.h"
#include "support/QtPrinters.h"
#include "tabs/vertical_atmosphere/VerticalAtmosphereDrawing.h"

namespace orsolan {
namespace {

// Answers the save dialog and collects the message boxes instead of showing them.
class DiagramExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    previousDialog = SetSaveFileDialog([this](const QStringList& filters, const QString& selected) {
      ++dialogs;
      offered = filters;
      initial = selected;
      return answer;
    });
    previousMsgBox = SetMsgBoxHandler([this](const QString& text) { messages << text; });
    model.OpenModel();
    settings.SetOpeningColours();
    settings.SetOpeningPens();
    settings.SetOpeningOverlayColours();
  }
  void TearDown() override {
    SetSaveFileDialog(previousDialog);
    SetMsgBoxHandler(previousMsgBox);
  }

  // The table with the Vertical Atmosphere diagram in its place.
  DiagramTable Diagrams() {
    DiagramTable t;
    t[1].draw = [this](Graphics& g) { DrawVerticalAtmosphere(g, model, settings, choices); };
    return t;
  }

  // The same diagram drawn straight onto a picture.
  QImage Expected() {
    Picture p(800, 700, 32, kWindowBackground);
    DrawVerticalAtmosphere(p.Graphics(), model, settings, choices);
    return p.Image();
  }

  void Answer(const QString& name, int filter = 0) {
    answer = SaveFileChoice{dir.filePath(name), PictureFileFilters().at(filter)};
  }

  QTemporaryDir dir;
  std::optional<SaveFileChoice> answer;
  int dialogs = 0;
  QStringList offered;
  QString initial;
  QStringList messages;
  SaveFileDialog previousDialog;
  MsgBoxHandler previousMsgBox;
  AtmosphereModel model;
  DrawingSettings settings;
  VerticalAtmosphereChoices choices;
};

TEST(DiagramExportTexts, AreTheProgramsOwn) {
  EXPECT_EQ(SaveRefusedText(), "Picture can't be saved from this tab panel.");
  EXPECT_EQ(SavedText(), "Picture was saved");
  EXPECT_EQ(NotSavedText(),
            QString("Picture was not saved\r\rIf using PC and image not saved, check that have a recent "
                    "version of QuickTime.  If not, save as BMP file."));
}

TEST_F(DiagramExportTest, RefusedOnTabsWithoutADiagram) {
  int drawn = 0;
  DiagramTable t = Diagrams();
  t[1].draw = [&](Graphics&) { ++drawn; };
  Answer("never");
  for (Integer tab : {0, 7, 3, -1, 8}) EXPECT_FALSE(SaveDiagram(tab, t)) << tab;
  EXPECT_EQ(messages, QStringList(5, SaveRefusedText()));
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(drawn, 0);
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(DiagramExportTest, SavedFileIsTheDiagramAt800By700) {
  choices.grid = true;
  Answer("diagram");
  EXPECT_TRUE(SaveDiagram(1, Diagrams()));
  EXPECT_EQ(messages, QStringList{SavedText()});
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(offered, PictureFileFilters());
  EXPECT_EQ(initial, offered.front());  // PNG unless the user picks another

  QImageReader reader(dir.filePath("diagram.png"));
  EXPECT_EQ(reader.format(), "png");
  const QImage saved = reader.read();
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.size(), QSize(800, 700));
  const QImage expected = Expected();
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
  // Beneath the diagram: the window's background, as on screen.
  EXPECT_EQ(saved.pixelColor(2, 2), QColor(255, 255, 240));
  EXPECT_EQ(saved.pixelColor(80, 300), QColor(75, 75, 75));  // the frame's left edge
}

TEST_F(DiagramExportTest, WhiteBackgroundCoversThePicture) {
  settings.WhiteBackground = true;
  Answer("white.png");
  EXPECT_TRUE(SaveDiagram(1, Diagrams()));
  const QImage saved(dir.filePath("white.png"));
  ASSERT_FALSE(saved.isNull());
  for (const QPoint p : {QPoint(0, 0), QPoint(799, 699), QPoint(2, 690)})
    EXPECT_EQ(saved.pixelColor(p), QColor(255, 255, 255));
}

TEST_F(DiagramExportTest, EachOfferedFormatWritesItsOwnKindOfFile) {
  struct Case { int filter; QString name, file; QByteArray format; };
  const Case cases[] = {
      {0, "a", "a.png", "png"},
      {1, "b", "b.jpg", "jpeg"},
      {1, "c.jpeg", "c.jpeg", "jpeg"},
      {2, "d.BMP", "d.BMP", "bmp"},
      {2, "e.png", "e.png.bmp", "bmp"},  // the suffix follows the format written
  };
  for (const Case& k : cases) {
    messages.clear();
    Answer(k.name, k.filter);
    EXPECT_TRUE(SaveDiagram(1, Diagrams()));
    EXPECT_EQ(messages, QStringList{SavedText()}) << k.file.toStdString();
    QImageReader reader(dir.filePath(k.file));
    EXPECT_EQ(reader.format(), k.format) << k.file.toStdString();
    EXPECT_EQ(reader.size(), QSize(800, 700));
  }
}

TEST_F(DiagramExportTest, FailuresSayNotSavedAndLeaveNoFile) {
  QFile plain(dir.filePath("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();

  struct Case { const char* what; std::optional<QString> name; };
  const Case cases[] = {
      {"cancelled", std::nullopt},
      {"empty name", QString()},
      {"parent is a file", dir.filePath("plain/diagram.png")},
      {"no such folder", dir.filePath("missing/diagram.png")},
  };
  for (const Case& k : cases) {
    messages.clear();
    answer.reset();
    if (k.name) answer = SaveFileChoice{*k.name, PictureFileFilters().front()};
    EXPECT_TRUE(SaveDiagram(1, Diagrams())) << k.what;
    EXPECT_EQ(messages, QStringList{NotSavedText()}) << k.what;
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"plain"});
}

TEST_F(DiagramExportTest, AFailingDrawingIsAFailureNotACrash) {
  DiagramTable t = Diagrams();
  t[1].draw = [](Graphics&) { throw std::runtime_error("drawing failed"); };
  Answer("never");
  EXPECT_TRUE(SaveDiagram(1, t));
  EXPECT_EQ(messages, QStringList{NotSavedText()});
  EXPECT_EQ(dialogs, 0);
}

TEST(PictureFile, AFailedWriteKeepsTheFileThatWasThere) {
  QTemporaryDir dir;
  const QString path = dir.filePath("kept.png");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old contents");
  old.close();

  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::red);
  EXPECT_FALSE(WritePictureFile(image, path, "no-such-format"));
  EXPECT_FALSE(WritePictureFile(QImage(), path, "png"));
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "old contents");
  old.close();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"kept.png"});

  // A successful write replaces it whole.
  EXPECT_TRUE(WritePictureFile(image, path, "png"));
  EXPECT_EQ(QImage(path).pixelColor(7, 7), QColor(Qt::red));
}

// The PNG writer's settings trade a little size for speed, never a pixel: the file reads
// back exactly and is still compressed.
TEST(PictureFile, PngStaysLosslessAndCompressed) {
  QTemporaryDir dir;
  const QString path = dir.filePath("busy.png");
  QImage image(800, 700, QImage::Format_RGB32);
  image.fill(QColor(255, 255, 240));
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 60; ++i) {
      p.setPen(QPen(QColor(i * 4, 100, 255 - i * 4), 1 + i % 3));
      p.drawEllipse(QPointF(400 + 5 * i, 350), 20.0 + 6 * i, 10.0 + 5 * i);
    }
  }
  ASSERT_TRUE(WritePictureFile(image, path, "png"));
  EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), image);
  EXPECT_LT(QFileInfo(path).size(), image.width() * image.height() * 3 / 4);
}

TEST(PictureFile, OnlyFormatsThatWriteTheWholePictureAreOffered) {
  const QStringList filters = PictureFileFilters();
  ASSERT_EQ(filters.size(), 3);
  EXPECT_TRUE(filters[0].contains("*.png"));
  EXPECT_TRUE(filters[1].contains("*.jpg"));
  EXPECT_TRUE(filters[2].contains("*.bmp"));
  // A filter the dialog made up falls back to PNG.
  const PictureFileTarget t = ResolvePictureFile({"/tmp/x", "All files (*)"});
  EXPECT_EQ(t.fileName, "/tmp/x.png");
  EXPECT_EQ(t.format, "png");
}

}  // namespace
}  // namespace orsolan
