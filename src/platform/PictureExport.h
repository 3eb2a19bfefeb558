#pragma once
// Writing a picture to a file the user chooses: the save dialog (replaceable, so tests
// can answer it), the offered image formats and a write that is all or nothing.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace orsolan {

class Picture;

// What the user chose in the save dialog: the file's path and the chosen filter.
struct SaveFileChoice {
  QString fileName;
  QString filter;
};

// Asks for a file name; receives the filters offered and the one selected at first;
// gives nothing when the user cancels.
using SaveFileDialog =
    std::function<std::optional<SaveFileChoice>(const QStringList& filters, const QString& selected)>;

// Replaces the save dialog and returns the one in use before; an empty function puts
// back the platform's own dialog.
SaveFileDialog SetSaveFileDialog(SaveFileDialog dialog);

// The image formats offered, PNG first (the default).
QStringList PictureFileFilters();

// The file and the writer format for a dialog answer: the format is the filter's
// (PNG for a filter not offered), and the filter's suffix is added when the name does
// not already end with one of that filter's suffixes.
struct PictureFileTarget {
  QString fileName;
  QByteArray format;
};
PictureFileTarget ResolvePictureFile(const SaveFileChoice& choice);

// Writes the image through a temporary file that replaces `fileName` only once it is
// complete. A failed write leaves no partial file and leaves an existing file as it was.
bool WritePictureFile(const QImage& image, const QString& fileName, const QByteArray& format);

// Asks for a file name, place and format and writes the picture there. True exactly
// when the file was written; a cancelled dialog, a null picture or any error is false.
bool ExportPictureToFile(const Picture& picture);

}  // namespace orsolan
