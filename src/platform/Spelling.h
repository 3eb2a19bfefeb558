#pragma once
// Spell-checking of what the user types into a text area: a dictionary on Hunspell, the
// words of a text that are judged at all, and the highlighter that underlines the words a
// dictionary does not know.
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orsolan {

// A word of a text: [start, start + length).
struct WordSpan {
  int start = 0;
  int length = 0;
  int End() const { return start + length; }
  friend bool operator==(const WordSpan&, const WordSpan&) = default;
};

// The words of `text` that are judged: runs of letters (with apostrophes inside them, as in
// "Earth's"), split at hyphens, spaces and punctuation; a run with a digit or of a single
// letter is not judged.
std::vector<WordSpan> JudgedWords(QStringView text);
// The run of word characters (as above, judged or not) that touches position `at` of
// `text`, ends included; length 0 where none does.
WordSpan WordAround(QStringView text, int at);

// A dictionary of one language with the program's own words beside it. The dictionary is
// read on first use; without one every word counts as correct.
class SpellChecker {
 public:
  // Looks in `folders` for the dictionary of `localeName`'s English (en_GB, en_AU, ...)
  // and takes American English where that one is not installed or the locale is not
  // English.
  SpellChecker(QStringList folders, QString localeName);
  ~SpellChecker();
  SpellChecker(const SpellChecker&) = delete;
  SpellChecker& operator=(const SpellChecker&) = delete;

  // The system's dictionary folders and the user's locale.
  static SpellChecker& Shared();
  static QStringList SystemFolders();

  // Whether a dictionary is there (read now if not yet). The first checker in the program
  // that finds none says so in one line on standard error.
  bool Available();
  // The dictionary's language ("en_US"); empty when none.
  QString Language();

  // The words of `text` count as correct from now on, in the forms the dictionary would
  // also take: as written and in capitals, and a lower-case word also capitalised.
  void AddKnownWords(QStringView text);

  // Whether `word` is spelled right: a known word, or one the dictionary has.
  bool IsCorrect(QStringView word);
  // The dictionary's suggestions for `word`, at most `most`.
  QStringList Suggestions(QStringView word, int most);

 private:
  struct Dictionary;
  void Load();

  QStringList folders_;
  QString localeName_;
  bool loaded_ = false;
  std::unique_ptr<Dictionary> dictionary_;
  // Hashes a word's UTF-16 code units; looks up a view of a text without copying it.
  struct WordHash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view word) const { return std::hash<std::u16string_view>{}(word); }
  };
  QSet<QString> known_;
  std::unordered_map<std::u16string, bool, WordHash, std::equal_to<>> verdicts_;
};

// Marks a character format as the user's: typed, pasted or dropped into a text area. The
// property is the format's own; it draws nothing and is not copied out as rich text.
void MarkTyped(QTextCharFormat& format);
bool IsTyped(const QTextCharFormat& format);

// Underlines, with the platform's spell-check underline, each judged word of a document
// that holds a typed character and that the checker finds wrong, except the word the
// user is still typing: the word touching the document position that `heldAt` gives (-1:
// none). Underlines are display only: they are no part of the document's text or styles.
class SpellHighlighter : public QSyntaxHighlighter {
  Q_OBJECT

 public:
  SpellHighlighter(QTextDocument* document, SpellChecker& checker, std::function<int()> heldAt);

  // The underlined word at document position `position` (its ends included), as document
  // positions; length 0 when there is none.
  static WordSpan MarkedWordAt(const QTextDocument& document, int position);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  SpellChecker& checker_;
  std::function<int()> heldAt_;
  QTextCharFormat misspelled_;
};

}  // namespace orsolan
