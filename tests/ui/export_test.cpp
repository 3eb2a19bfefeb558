#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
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
      selectedEachTime << selected;
      if (!answers.empty()) {
        const auto next = answers.front();
        answers.pop_front();
        return next;
      }
      return answer;
    });
    previousQuestion = SetReplaceQuestion([this](const QString& fileName) {
      asked << fileName;
      if (replies.empty()) {
        ADD_FAILURE() << "unexpected question about " << fileName.toStdString();
        return true;
      }
      const bool reply = replies.front();
      replies.pop_front();
      return reply;
    });
    previousMsgBox = SetMsgBoxHandler([this](const QString& text) { messages << text; });
    model.OpenModel();
    settings.SetOpeningColours();
    settings.SetOpeningPens();
    settings.SetOpeningOverlayColours();
  }
  void TearDown() override {
    SetSaveFileDialog(previousDialog);
    SetReplaceQuestion(previousQuestion);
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
  // One answer of the dialog, given before the standing one.
  void ThenAnswer(const QString& name, int filter = 0) {
    answers.push_back(SaveFileChoice{dir.filePath(name), PictureFileFilters().at(filter)});
  }
  void WriteFile(const QString& name, const QByteArray& contents) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contents);
  }
  QByteArray Contents(const QString& name) {
    QFile f(dir.filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QStringList Files() { return QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries); }

  QTemporaryDir dir;
  std::optional<SaveFileChoice> answer;
  std::deque<std::optional<SaveFileChoice>> answers;
  QStringList selectedEachTime;
  std::deque<bool> replies;
  QStringList asked;
  ReplaceQuestion previousQuestion;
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
      // A typed suffix of an offered format chooses the format, whatever the filter.
      {2, "e.png", "e.png", "png"},
      {0, "igl.jpg", "igl.jpg", "jpeg"},
      {0, "f.JPEG", "f.JPEG", "jpeg"},
      {1, "g.Bmp", "g.Bmp", "bmp"},
      {1, "h.PnG", "h.PnG", "png"},
      // Any other suffix is part of the name: the filter's suffix follows it.
      {2, "i.v2", "i.v2.bmp", "bmp"},
      {1, "j.txt", "j.txt.jpg", "jpeg"},
      {0, "k.", "k..png", "png"},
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
  QStringList files;
  for (const Case& k : cases) files << k.file;
  files.sort();
  EXPECT_EQ(Files(), files);
  EXPECT_TRUE(asked.isEmpty());
}

// Whatever name the dialog confirms, an existing file is replaced only when the user
// said yes for that very file.
TEST_F(DiagramExportTest, NoFileIsReplacedUnasked) {
  WriteFile("va.png", "old va");
  WriteFile("va.v2.bmp", "old v2");

  // A bare name: the file to be written is va.png, so the question is about va.png;
  // "no" brings the dialog back, with the filter chosen before.
  ThenAnswer("va");
  ThenAnswer("vb", 2);
  Answer("never");
  replies = {false};
  EXPECT_TRUE(SaveDiagram(1, Diagrams()));
  EXPECT_EQ(asked, QStringList{dir.filePath("va.png")});
  EXPECT_EQ(dialogs, 2);
  EXPECT_EQ(messages, QStringList{SavedText()});
  EXPECT_EQ(Contents("va.png"), "old va");
  EXPECT_EQ(QImageReader(dir.filePath("vb.bmp")).format(), "bmp");

  // "No", then cancel: nothing written, nothing replaced.
  asked.clear();
  messages.clear();
  ThenAnswer("va.v2", 2);
  answer.reset();  // then cancel
  replies = {false};
  selectedEachTime.clear();
  EXPECT_TRUE(SaveDiagram(1, Diagrams()));
  EXPECT_EQ(asked, QStringList{dir.filePath("va.v2.bmp")});
  EXPECT_EQ(selectedEachTime, (QStringList{PictureFileFilters()[0], PictureFileFilters()[2]}));
  EXPECT_EQ(messages, QStringList{NotSavedText()});
  EXPECT_EQ(Contents("va.v2.bmp"), "old v2");

  // "Yes" replaces the file asked about.
  asked.clear();
  messages.clear();
  Answer("va");
  replies = {true};
  EXPECT_TRUE(SaveDiagram(1, Diagrams()));
  EXPECT_EQ(asked, QStringList{dir.filePath("va.png")});
  EXPECT_EQ(messages, QStringList{SavedText()});
  EXPECT_EQ(QImage(dir.filePath("va.png")).size(), QSize(800, 700));

  // A name the dialog itself confirmed, suffix and all, is not asked about again.
  asked.clear();
  Answer("va.png");
  EXPECT_TRUE(SaveDiagram(1, Diagrams()));
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_EQ(Files(), (QStringList{"va.png", "va.v2.bmp", "vb.bmp"}));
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

// The platform's own dialog (Qt's widget dialog here): a bare name gets the selected
// filter's suffix inside the dialog, so its question about replacing a file names the
// file that will be written.
TEST(PictureFile, TheSaveDialogAsksAboutTheFinalName) {
  QTemporaryDir dir;
  QFile old(dir.filePath("va.png"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.close();
  const QStringList filters = PictureFileFilters();

  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  PrepareSaveDialog(dialog, filters, filters[0]);
  dialog.setDirectory(dir.path());
  EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(dialog.nameFilters(), filters);
  EXPECT_EQ(dialog.selectedNameFilter(), filters[0]);

  struct Case { int filter; QString typed; QString file; };
  const Case cases[] = {
      {0, "va", "va.png"}, {1, "va", "va.jpg"}, {2, "va", "va.bmp"},
      {0, "igl.jpg", "igl.jpg"}, {2, "x.PNG", "x.PNG"},
  };
  for (const Case& k : cases) {
    Q_EMIT dialog.filterSelected(filters[k.filter]);  // as when the user picks a filter
    dialog.selectFile(k.typed);
    ASSERT_EQ(dialog.selectedFiles().size(), 1);
    const QString chosen = dialog.selectedFiles().front();
    EXPECT_EQ(chosen, dir.filePath(k.file)) << k.typed.toStdString() << " " << k.filter;
    // What the dialog gives is what will be written.
    EXPECT_EQ(ResolvePictureFile({chosen, filters[k.filter]}).fileName, chosen);
  }

  // Accepting "va" with PNG selected asks about va.png; "No" keeps the dialog open.
  Q_EMIT dialog.filterSelected(filters[0]);
  dialog.selectFile(QStringLiteral("va"));
  QString question;
  QTimer::singleShot(0, [&question] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->isVisible()) continue;
      question = box->text();
      box->button(QMessageBox::No)->click();
    }
  });
  QMetaObject::invokeMethod(&dialog, "accept");  // as when the user presses Save
  EXPECT_TRUE(question.contains(QStringLiteral("va.png"))) << question.toStdString();
  EXPECT_NE(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace orsolan
