#pragma once
// The words a text area shows underlined as misspelled.
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "platform/Controls.h"

namespace orsolan::testing {

// The underlined words of `area`, in order.
inline QStringList MarkedWords(const TextArea& area) {
  QStringList out;
  for (QTextBlock b = area.document()->begin(); b.isValid(); b = b.next()) {
    for (const QTextLayout::FormatRange& r : b.layout()->formats()) {
      if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline) out.append(b.text().mid(r.start, r.length));
    }
  }
  return out;
}

}  // namespace orsolan::testing
