/*
 * Holds the three outcome messages and the save routine. A tab outside 0..7, or one without a
 * drawing routine, is refused. Otherwise the diagram is drawn on a fresh picture and exported, and
 * any exception counts as not saved.
 */
#include "export/DiagramExport.h"

#include "platform/PictureExport.h"
#include "platform/MsgBox.h"
#include "platform/Picture.h"
#include "platform/Text.h"

namespace orsolan {

QString SaveRefusedText() { return QStringLiteral("Picture can't be saved from this tab panel."); }

QString SavedText() { return QStringLiteral("Picture was saved"); }

QString NotSavedText() {
  return QStringLiteral("Picture was not saved") + kCR + kCR +
         QStringLiteral("If using PC and image not saved, check that have a recent version of "
                        "QuickTime.  If not, save as BMP file.");
}

bool SaveDiagram(Integer tab, const DiagramTable& diagrams) {
  // Checking the bounds first means a tab of -1 is refused instead of indexing outside the table.
  if (tab < 0 || tab >= kTabCount || !diagrams[static_cast<std::size_t>(tab)].draw) {
    MsgBox(SaveRefusedText());
    return false;
  }
  const ExportableDiagram& diagram = diagrams[static_cast<std::size_t>(tab)];
  bool saved = false;
  try {
    Picture picture(kDiagramPictureWidth, kDiagramPictureHeight, 32, diagram.background);
    // A null picture skips both drawing and export, so saved stays false and the not-saved message
    // appears.
    if (!picture.IsNull()) {
      diagram.draw(picture.Graphics());
      saved = ExportPictureToFile(picture);
    }
  } catch (...) {
    saved = false;
  }
  MsgBox(saved ? SavedText() : NotSavedText());
  return true;
}

}  // namespace orsolan
