// Spell-checking a text area, against the same area with checking off, timed in the same
// run, the two alternating round by round so that both see the same machine load:
//   - a keystroke at the end of a 5,000-character paragraph that the user typed: the key,
//     the paragraph laid out and judged again, and the area repainted; the keys type words
//     and the spaces that finish them, so each round is a new state;
//   - pasting 1 MB of text (paragraphs of the program's own words with misspellings among
//     them) into an empty area: the paste, the layout to its end and the repaint.
// The table prints medians, the difference and the ratio.
//
// ORSOLAN_BENCH_ROUNDS sets the keystrokes (300 unless set); the pastes are a tenth of
// them, at least 5.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QKeyEvent>
#include <QTextDocument>
#include <cstdio>
#include <vector>

#include "content/TeachingContent.h"
#include "gui_bench_support.h"
#include "platform/Controls.h"
#include "platform/Spelling.h"

namespace orsolan {
namespace {

using namespace bench;

int Rounds() {
  bool ok = false;
  const int n = qEnvironmentVariableIntValue("ORSOLAN_BENCH_ROUNDS", &ok);
  return ok && n > 0 ? n : 300;
}

// Text of `size` characters or a little more from the program's own words, every
// seventh word misspelled (two letters swapped), in paragraphs of about
// `paragraph` characters.
QString UserText(qsizetype size, qsizetype paragraph) {
  QStringList words;
  for (const QString& text : content::AllTexts()) {
    for (const WordSpan& w : JudgedWords(text)) words.append(text.mid(w.start, w.length));
  }
  QString out;
  qsizetype inParagraph = 0;
  for (qsizetype i = 0; out.size() < size; ++i) {
    QString word = words[i % words.size()];
    if (i % 7 == 3 && word.size() > 3) std::swap(word[1], word[2]);
    out += word;
    inParagraph += word.size() + 1;
    if (inParagraph >= paragraph) {
      out += QLatin1Char('\n');
      inParagraph = 0;
    } else {
      out += QLatin1Char(' ');
    }
  }
  return out;
}

// A challenge area as the window has it: 281 x 365, Helvetica 18, shown.
struct Area {
  explicit Area(bool checking) {
    area.SetTextFont(QStringLiteral("Helvetica"));
    area.SetTextSize(18);
    area.SetAutomaticallyCheckSpelling(checking);
    area.resize(281, 365);
    area.show();
  }
  void Paste(const QString& text) {
    QApplication::clipboard()->setText(text);
    area.paste();
  }
  TextArea area;
};

struct Row {
  const char* what;
  double on, off;
};

void Print(const std::vector<Row>& rows) {
  std::printf("\nSpell-checking on against off (medians, ms)\n");
  std::printf("%-52s %10s %10s %10s %7s\n", "case", "on", "off", "on-off", "on/off");
  for (const Row& r : rows) {
    std::printf("%-52s %10.3f %10.3f %10.3f %7.2f\n", r.what, r.on, r.off, r.on - r.off, r.off > 0 ? r.on / r.off : 0);
  }
}

void BM_SpellingTable(benchmark::State& st) {
  EnsureGuiApplication();
  std::vector<Row> rows;
  for (auto _ : st) {
    const double load = TimeMs([] { benchmark::DoNotOptimize(SpellChecker::Shared().Available()); });
    std::printf("\nDictionary %s read in %.1f ms (once, at the first word judged)\n",
                qPrintable(SpellChecker::Shared().Language()), load);

    // A keystroke at the end of a typed paragraph of 5,000 characters.
    {
      Area on(true);
      Area off(false);
      const QString paragraph = UserText(5000, 1 << 30).trimmed();
      for (Area* a : {&on, &off}) {
        a->Paste(paragraph);
        a->area.moveCursor(QTextCursor::End);
        a->area.document()->pageCount();
      }
      const QString keys = QStringLiteral("the warm air rises and cools ");
      std::vector<double> tOn, tOff;
      for (int r = 0; r < Rounds(); ++r) {
        const QChar key = keys[r % keys.size()];
        const auto press = [&](Area& a) {
          return TimeMs([&] {
            QKeyEvent press(QEvent::KeyPress, key == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_A + (key.unicode() - 'a'),
                            Qt::NoModifier, QString(key));
            QApplication::sendEvent(&a.area, &press);
            a.area.viewport()->repaint();
          });
        };
        if (r % 2) {
          tOn.push_back(press(on));
          tOff.push_back(press(off));
        } else {
          tOff.push_back(press(off));
          tOn.push_back(press(on));
        }
      }
      rows.push_back({"keystroke at the end of a 5,000-character paragraph", Median(tOn), Median(tOff)});
    }

    // Pasting 1 MB into an empty area.
    {
      const QString megabyte = UserText(1 << 20, 600);
      std::vector<double> tOn, tOff;
      const int pastes = std::max(5, Rounds() / 10);
      for (int r = 0; r < pastes; ++r) {
        for (const bool checking : {r % 2 == 0, r % 2 != 0}) {
          Area a(checking);
          const double ms = TimeMs([&] {
            a.Paste(megabyte);
            a.area.document()->pageCount();
            a.area.viewport()->repaint();
          });
          (checking ? tOn : tOff).push_back(ms);
        }
      }
      rows.push_back({"paste of 1 MB into an empty area", Median(tOn), Median(tOff)});
    }
    QApplication::clipboard()->clear();
  }
  Print(rows);
}

BENCHMARK(BM_SpellingTable)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orsolan
