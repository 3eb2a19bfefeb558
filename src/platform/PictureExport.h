#pragma once
// Writing a picture to a file the user chooses: the save dialog (replaceable, so tests
// can answer it), the offered image formats and a write that is all or nothing.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QFileDialog;

namespace orsolan {

class Picture;

// What the user chose in the save dialog: the file's path and the chosen filter.
struct SaveFileChoice {
  QString fileName;
  QString filter;
};

// Asks for a file name; receives the filters offered and the one selected at first;
// gives nothing when the user cancels. The name it gives has been confirmed: when it
// names a file that exists, the dialog has asked whether to replace it.
using SaveFileDialog =
    std::function<std::optional<SaveFileChoice>(const QStringList& filters, const QString& selected)>;

// Replaces the save dialog and returns the one in use before; an empty function puts
// back the platform's own dialog.
SaveFileDialog SetSaveFileDialog(SaveFileDialog dialog);

// Asks whether the existing file `fileName` may be replaced; true: replace it.
using ReplaceQuestion = std::function<bool(const QString& fileName)>;

// Replaces the question and returns the one in use before; an empty function puts back
// the platform's own message box.
ReplaceQuestion SetReplaceQuestion(ReplaceQuestion question);

// The image formats offered, PNG first (the default).
QStringList PictureFileFilters();

// The file and the writer format for a dialog answer. A name ending in a suffix of an
// offered format (.png, .jpg, .jpeg, .bmp, in any letter case) keeps its name and is
// written in that format, whichever filter was selected; any other name gets the
// selected filter's suffix and format (PNG for a filter not offered).
struct PictureFileTarget {
  QString fileName;
  QByteArray format;
};
PictureFileTarget ResolvePictureFile(const SaveFileChoice& choice);

// Sets up the platform's save dialog: the filters, the selected one, and the selected
// filter's suffix as the default suffix, which follows the user's choice of filter. A
// bare name thus gets its suffix inside the dialog, and the dialog's own question about
// replacing a file asks about the file that will be written.
void PrepareSaveDialog(QFileDialog& dialog, const QStringList& filters, const QString& selected);

// Writes the image through a temporary file that replaces `fileName` only once it is
// complete. A failed write leaves no partial file and leaves an existing file as it was.
bool WritePictureFile(const QImage& image, const QString& fileName, const QByteArray& format);

// Asks for a file name, place and format and writes the picture there. True exactly
// when the file was written; a cancelled dialog, a null picture or any error is false.
// An existing file is replaced only when the user said so for that very file: when the
// final name differs from the dialog's answer and names an existing file, the user is
// asked, and a "no" brings the dialog back.
bool ExportPictureToFile(const Picture& picture);

}  // namespace orsolan
