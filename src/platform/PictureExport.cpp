/*
 * Offers PNG, JPEG and BMP through a save dialog, turns the answer into a file name and a writer
 * format, and writes the image through QSaveFile. The dialog and the replace question live in
 * function-local statics that SetSaveFileDialog and SetReplaceQuestion swap; an empty function
 * selects the platform's QFileDialog or QMessageBox. ExportPictureToFile loops: it asks, resolves
 * the name, and asks about replacing only a name the dialog never confirmed. On a no, it reopens
 * the dialog on that name.
 */
#include "platform/PictureExport.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMessageBox>
#include <QSaveFile>
#include <array>
#include <utility>

#include "platform/Picture.h"

namespace orsolan {

namespace {

// One offered format holds its dialog filter text, its QImageWriter format name and up to two
// suffixes, where a null entry means there is no second suffix.
struct PictureFormat {
  const char* filter;
  const char* format;
  std::array<const char*, 2> suffixes;  // the first is added to a bare name
};

// Formats whose writers encode the whole picture as it is drawn.
const std::array<PictureFormat, 3> kFormats = {{
    {"PNG image (*.png)", "png", {"png", nullptr}},
    {"JPEG image (*.jpg *.jpeg)", "jpeg", {"jpg", "jpeg"}},
    {"BMP image (*.bmp)", "bmp", {"bmp", nullptr}},
}};

// QImageWriter's compression for PNG, 0 (stored) .. 100, which Qt maps onto zlib's
// levels 0 .. 9: 20 is level 1.
constexpr int kPngCompression = 20;

const PictureFormat* FormatOfFilter(const QString& filter) {
  for (const auto& f : kFormats)
    if (filter == QLatin1String(f.filter)) return &f;
  return nullptr;
}

const PictureFormat* FormatOfSuffix(const QString& suffix) {
  for (const auto& f : kFormats)
    for (const char* s : f.suffixes)
      if (s && suffix.compare(QLatin1String(s), Qt::CaseInsensitive) == 0) return &f;
  return nullptr;
}

// A filter not in kFormats falls back to the first format, PNG.
QString DefaultSuffixOf(const QString& filter) {
  const PictureFormat* format = FormatOfFilter(filter);
  return QLatin1String((format ? format : &kFormats[0])->suffixes[0]);
}

// The platform's dialog, opened on `start` (a file chosen before, or nothing).
std::optional<SaveFileChoice> AskWithFileDialog(const QStringList& filters, const QString& selected,
                                                const QString& start) {
  QFileDialog dialog(nullptr, QStringLiteral("Save Diagram"));
  PrepareSaveDialog(dialog, filters, selected);
  if (!start.isEmpty()) dialog.selectFile(start);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  // An accepted dialog that gives no name counts as cancelled.
  if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
  return SaveFileChoice{files.front(), dialog.selectedNameFilter()};
}

bool AskWithMessageBox(const QString& fileName) {
  const QString text = QStringLiteral("%1 already exists.\nDo you want to replace it?")
                           .arg(QFileInfo(fileName).fileName());
  return QMessageBox::warning(nullptr, QStringLiteral("Save Diagram"), text,
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// Function-local statics are built on first use, so they exist before any caller swaps them.
SaveFileDialog& CurrentDialog() {
  static SaveFileDialog dialog;
  return dialog;
}

ReplaceQuestion& CurrentQuestion() {
  static ReplaceQuestion question;
  return question;
}

}  // namespace

SaveFileDialog SetSaveFileDialog(SaveFileDialog dialog) {
  return std::exchange(CurrentDialog(), std::move(dialog));
}

ReplaceQuestion SetReplaceQuestion(ReplaceQuestion question) {
  return std::exchange(CurrentQuestion(), std::move(question));
}

QStringList PictureFileFilters() {
  QStringList filters;
  for (const auto& f : kFormats) filters << QString::fromLatin1(f.filter);
  return filters;
}

// The typed suffix wins over the filter. "plan.BMP" with the PNG filter stays "plan.BMP" in "bmp",
// "plan" with the JPEG filter becomes "plan.jpg" in "jpeg", and "plan.txt" with PNG becomes
// "plan.txt.png".
PictureFileTarget ResolvePictureFile(const SaveFileChoice& choice) {
  if (const PictureFormat* typed = FormatOfSuffix(QFileInfo(choice.fileName).suffix()))
    return PictureFileTarget{choice.fileName, QByteArray(typed->format)};
  const PictureFormat* selected = FormatOfFilter(choice.filter);
  if (!selected) selected = &kFormats[0];
  return PictureFileTarget{choice.fileName + QLatin1Char('.') + QLatin1String(selected->suffixes[0]),
                           QByteArray(selected->format)};
}

void PrepareSaveDialog(QFileDialog& dialog, const QStringList& filters, const QString& selected) {
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(selected);
  dialog.setDefaultSuffix(DefaultSuffixOf(selected));
  // The lambda captures the dialog by reference, and the dialog as connection context ends the
  // connection when the dialog goes.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& filter) { dialog.setDefaultSuffix(DefaultSuffixOf(filter)); });
}

bool WritePictureFile(const QImage& image, const QString& fileName, const QByteArray& format) {
  if (image.isNull() || fileName.isEmpty()) return false;
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QImageWriter writer(&file, format);
  // PNG is lossless at every zlib level: the fastest level that still compresses cuts
  // the encoding time of a diagram by about a quarter against the default level, for a
  // file about a tenth larger (bench/diagram_table_bench.cpp, BM_PngWriterSettings).
  if (format.compare("png", Qt::CaseInsensitive) == 0) writer.setCompression(kPngCompression);
  // QSaveFile writes a temporary file. cancelWriting discards it when the encoder fails, and
  // commit renames it over fileName, giving false if that fails.
  if (!writer.write(image)) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool ExportPictureToFile(const Picture& picture) {
  try {
    const QImage image = picture.Image();
    if (image.isNull()) return false;
    const QStringList filters = PictureFileFilters();
    // The dialog first offers PNG. After a refused replace, the user's filter is offered again,
    // and the platform dialog also reopens on the refused name.
    QString selected = filters.front();
    QString start;
    for (;;) {
      const SaveFileDialog& dialog = CurrentDialog();
      const auto choice = dialog ? dialog(filters, selected) : AskWithFileDialog(filters, selected, start);
      if (!choice || choice->fileName.isEmpty()) return false;
      const PictureFileTarget target = ResolvePictureFile(*choice);
      // The dialog confirmed its own answer; a suffix added here makes another name,
      // whose file must not be replaced unasked.
      if (target.fileName != choice->fileName && QFileInfo::exists(target.fileName)) {
        const ReplaceQuestion& question = CurrentQuestion();
        if (!(question ? question(target.fileName) : AskWithMessageBox(target.fileName))) {
          // A filter the dialog reports that is not among those offered is not kept, so selected
          // stays an offered filter.
          if (FormatOfFilter(choice->filter)) selected = choice->filter;
          start = target.fileName;
          continue;
        }
      }
      return WritePictureFile(image, target.fileName, target.format);
    }
  } catch (...) {
    return false;
  }
}

}  // namespace orsolan
