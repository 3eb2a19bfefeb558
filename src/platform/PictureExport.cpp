#include "platform/PictureExport.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <array>
#include <utility>

#include "platform/Picture.h"

namespace orsolan {

namespace {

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

std::optional<SaveFileChoice> AskWithFileDialog(const QStringList& filters, const QString& selected) {
  QString chosenFilter = selected;
  const QString name = QFileDialog::getSaveFileName(nullptr, QStringLiteral("Save Diagram"), QString(),
                                                    filters.join(QStringLiteral(";;")), &chosenFilter);
  if (name.isEmpty()) return std::nullopt;
  return SaveFileChoice{name, chosenFilter};
}

SaveFileDialog& CurrentDialog() {
  static SaveFileDialog dialog;
  return dialog;
}

}  // namespace

SaveFileDialog SetSaveFileDialog(SaveFileDialog dialog) {
  return std::exchange(CurrentDialog(), std::move(dialog));
}

QStringList PictureFileFilters() {
  QStringList filters;
  for (const auto& f : kFormats) filters << QString::fromLatin1(f.filter);
  return filters;
}

PictureFileTarget ResolvePictureFile(const SaveFileChoice& choice) {
  const PictureFormat* format = &kFormats[0];
  for (const auto& f : kFormats)
    if (choice.filter == QLatin1String(f.filter)) format = &f;

  const QString suffix = QFileInfo(choice.fileName).suffix();
  bool hasSuffix = false;
  for (const char* s : format->suffixes)
    if (s && suffix.compare(QLatin1String(s), Qt::CaseInsensitive) == 0) hasSuffix = true;

  PictureFileTarget target{choice.fileName, QByteArray(format->format)};
  if (!hasSuffix) target.fileName += QLatin1Char('.') + QLatin1String(format->suffixes[0]);
  return target;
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
    const SaveFileDialog& dialog = CurrentDialog();
    const QStringList filters = PictureFileFilters();
    const auto choice = dialog ? dialog(filters, filters.front()) : AskWithFileDialog(filters, filters.front());
    if (!choice || choice->fileName.isEmpty()) return false;
    const PictureFileTarget target = ResolvePictureFile(*choice);
    return WritePictureFile(image, target.fileName, target.format);
  } catch (...) {
    return false;
  }
}

}  // namespace orsolan
