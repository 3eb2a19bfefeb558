/*
 * Splits text into words worth judging, checks them against a Hunspell dictionary found on the
 * system, and underlines misspelt words that the user typed. SpellChecker loads its dictionary
 * once, on the first question that needs it, keeps the user's known words and caches verdicts.
 * SpellHighlighter reads a character-format mark for typed text and asks only about words
 * overlapping typed text. Without Hunspell or an English dictionary, every word counts as correct
 * and one line on stderr says so.
 */
#include "platform/Spelling.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cstdio>
#include <utility>

#ifdef ORSOLAN_HUNSPELL
#include <hunspell.hxx>
#endif

namespace orsolan {

namespace {

// Marks count as word characters, so combining accents stay inside a word.
bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c.isMark(); }
bool IsApostrophe(QChar c) { return c == QLatin1Char('\'') || c == QChar(0x2019); }

// The form a word is looked up in: typographic apostrophes as plain ones.
QString Key(QStringView word) {
  QString key = word.toString();
  key.replace(QChar(0x2019), QLatin1Char('\''));
  return key;
}

// Reinterprets the view's UTF-16 units as char16_t to key the verdict store, without copying the
// characters.
std::u16string_view View(QStringView word) {
  return {reinterpret_cast<const char16_t*>(word.utf16()), static_cast<std::size_t>(word.size())};
}

// Said once in the whole program, however many checkers find no dictionary.
void SayOnce(const QString& line) {
  static bool said = false;
  if (said) return;
  said = true;
  std::fprintf(stderr, "Orsolan: %s\n", line.toLocal8Bit().constData());
}

// Verdicts kept before the store is emptied and starts again.
constexpr std::size_t kMostVerdicts = 50000;

constexpr int kTypedProperty = QTextFormat::UserProperty + 0x51;

}  // namespace

// A word is a run of word characters, joined across an apostrophe only when a word character
// follows it, and it is kept only with no digit and at least two letters. In "don't x2 a'" the one
// span is "don't" at 0, length 5; "x2" has a digit and "a" one letter.
std::vector<WordSpan> JudgedWords(QStringView text) {
  std::vector<WordSpan> words;
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n) {
    if (!IsWordChar(text[i])) {
      ++i;
      continue;
    }
    const qsizetype start = i;
    bool digit = false;
    int letters = 0;
    while (i < n) {
      const QChar c = text[i];
      if (IsWordChar(c)) {
        digit = digit || c.isNumber();
        letters += c.isLetter() ? 1 : 0;
        ++i;
      } else if (IsApostrophe(c) && i + 1 < n && IsWordChar(text[i + 1])) {
        ++i;
      } else {
        break;
      }
    }
    if (!digit && letters > 1) words.push_back({static_cast<int>(start), static_cast<int>(i - start)});
  }
  return words;
}

// The position may equal the text's length, the end of the last word; outside 0 .. length the span
// is empty.
WordSpan WordAround(QStringView text, int at) {
  const int n = static_cast<int>(text.size());
  if (at < 0 || at > n) return {};
  const auto inWord = [&](int i) { return i >= 0 && i < n && IsWordChar(text[i]); };
  // An apostrophe belongs to the word between word characters, and just before the
  // position itself, where the rest of the word ("isn't") is still to be typed.
  int from = at;
  // For "isn'" at 4, the apostrophe just before the position joins the word, giving the span 0,
  // length 4.
  while (inWord(from - 1) ||
         (from >= 2 && IsApostrophe(text[from - 1]) && inWord(from - 2) && (from == at || inWord(from)))) {
    --from;
  }
  int to = at;
  while (inWord(to) || (to + 1 < n && IsApostrophe(text[to]) && inWord(to - 1) && inWord(to + 1))) ++to;
  return {from, to - from};
}

// ---------------------------------------------------------------- SpellChecker

struct SpellChecker::Dictionary {
  QString language;
#ifdef ORSOLAN_HUNSPELL
  std::unique_ptr<Hunspell> engine;
  bool latin1 = false;  // the dictionary's words are ISO 8859-1, not UTF-8

  // The word in the dictionary's encoding; false when that encoding has no such word.
  bool Encode(const QString& word, std::string& out) const {
    if (!latin1) {
      out = word.toStdString();
      return true;
    }
    // Latin-1 holds only code points up to 0xFF, so a word with any other character cannot be in
    // such a dictionary.
    for (QChar c : word)
      if (c.unicode() > 0xFF) return false;
    out = word.toLatin1().toStdString();
    return true;
  }
  QString Decode(const std::string& text) const {
    return latin1 ? QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()))
                  : QString::fromStdString(text);
  }
#endif
};

SpellChecker::SpellChecker(QStringList folders, QString localeName)
    : folders_(std::move(folders)), localeName_(std::move(localeName)) {}

SpellChecker::~SpellChecker() = default;

SpellChecker& SpellChecker::Shared() {
  static SpellChecker shared(SystemFolders(), QLocale::system().name());
  return shared;
}

QStringList SpellChecker::SystemFolders() {
  QStringList folders =
      QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("hunspell"),
                                QStandardPaths::LocateDirectory);
  for (const char* old : {"/usr/share/hunspell", "/usr/share/myspell", "/usr/share/myspell/dicts"}) {
    const QString folder = QString::fromLatin1(old);
    // A folder already found, with or without a trailing slash, is not added twice.
    if (!folders.contains(folder) && !folders.contains(folder + QLatin1Char('/'))) folders.append(folder);
  }
  return folders;
}

void SpellChecker::Load() {
  if (loaded_) return;
  // Set before looking, so a missing dictionary is searched for only once.
  loaded_ = true;
#ifdef ORSOLAN_HUNSPELL
  // The user's English where its dictionary is installed, else the texts' own American.
  QStringList languages;
  const QString locale = localeName_.section(QLatin1Char('.'), 0, 0);
  // For "en_GB.UTF-8" the order is en_GB then en_US; a non-English locale, or en_US itself, tries
  // en_US alone.
  if (locale.startsWith(QLatin1String("en_")) && locale != QLatin1String("en_US")) languages.append(locale);
  languages.append(QStringLiteral("en_US"));
  // Languages form the outer loop, so the preferred language in any folder beats en_US in an
  // earlier folder.
  for (const QString& language : languages) {
    for (const QString& folder : folders_) {
      const QString aff = QDir(folder).filePath(language + QStringLiteral(".aff"));
      const QString dic = QDir(folder).filePath(language + QStringLiteral(".dic"));
      if (!QFileInfo(aff).isFile() || !QFileInfo(dic).isFile()) continue;
      auto dictionary = std::make_unique<Dictionary>();
      dictionary->language = language;
      dictionary->engine =
          std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
      const QString encoding = QString::fromStdString(dictionary->engine->get_dict_encoding()).toUpper();
      // Only ISO 8859-1 switches to Latin-1 handling; any other encoding is handled as UTF-8.
      dictionary->latin1 = encoding == QLatin1String("ISO8859-1") || encoding == QLatin1String("ISO-8859-1");
      dictionary_ = std::move(dictionary);
      return;
    }
  }
  SayOnce(QStringLiteral("no English spell-checking dictionary in %1; text is not spell-checked.")
              .arg(folders_.join(QStringLiteral(", "))));
#else
  SayOnce(QStringLiteral("built without Hunspell; text is not spell-checked."));
#endif
}

bool SpellChecker::Available() {
  Load();
  return dictionary_ != nullptr;
}

QString SpellChecker::Language() { return Available() ? dictionary_->language : QString(); }

void SpellChecker::AddKnownWords(QStringView text) {
  for (const WordSpan& w : JudgedWords(text)) {
    const QString word = Key(text.mid(w.start, w.length));
    // Each word is known in its own form, in upper case and, when it is all lower case,
    // capitalised: "orsolan" adds "orsolan", "ORSOLAN" and "Orsolan". Cached verdicts for those
    // forms are dropped, so the new words take effect at once.
    for (const QString& form : {word, word.toUpper(),
                                word == word.toLower() ? word.left(1).toUpper() + word.mid(1) : word}) {
      known_.insert(form);
      verdicts_.erase(std::u16string(View(form)));
    }
  }
}

bool SpellChecker::IsCorrect(QStringView word) {
  // Every word judged keeps its verdict: one look-up, with no copy, for a word seen before.
  if (word.contains(QChar(0x2019))) {
    // The key has no typographic apostrophe, so the second call goes past this branch.
    const QString key = Key(word);
    return IsCorrect(key);
  }
  const auto found = verdicts_.find(View(word));
  if (found != verdicts_.end()) return found->second;
  // Without a dictionary every word passes, and that answer is not cached.
  if (!Available()) return true;
  const QString key = word.toString();
  bool correct = known_.contains(key);
#ifdef ORSOLAN_HUNSPELL
  std::string encoded;
  correct = correct || (dictionary_->Encode(key, encoded) && dictionary_->engine->spell(encoded));
#endif
  // The store is emptied whole once it reaches kMostVerdicts entries, which bounds its size.
  if (verdicts_.size() >= kMostVerdicts) verdicts_.clear();
  verdicts_.emplace(View(key), correct);
  return correct;
}

QStringList SpellChecker::Suggestions(QStringView word, int most) {
  QStringList out;
  if (most <= 0 || !Available()) return out;
#ifdef ORSOLAN_HUNSPELL
  std::string encoded;
  if (!dictionary_->Encode(Key(word), encoded)) return out;
  // Duplicates after decoding are dropped, and no more suggestions than requested are kept.
  for (const std::string& s : dictionary_->engine->suggest(encoded)) {
    const QString suggestion = dictionary_->Decode(s);
    if (!out.contains(suggestion)) out.append(suggestion);
    if (out.size() >= most) break;
  }
#endif
  return out;
}

// ---------------------------------------------------------------- typed text

void MarkTyped(QTextCharFormat& format) { format.setProperty(kTypedProperty, true); }
// The mark is a boolean property on the character format, so it travels with the text's
// formatting.
bool IsTyped(const QTextCharFormat& format) { return format.boolProperty(kTypedProperty); }

// ---------------------------------------------------------------- SpellHighlighter

SpellHighlighter::SpellHighlighter(QTextDocument* document, SpellChecker& checker, std::function<int()> heldAt)
    : QSyntaxHighlighter(document), checker_(checker), heldAt_(std::move(heldAt)) {
  misspelled_.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
  misspelled_.setUnderlineColor(QColor(Qt::red));
}

void SpellHighlighter::highlightBlock(const QString& text) {
  const QTextBlock block = currentBlock();
  // The stretches of the block that the user typed; a block without any is left alone,
  // and needs no dictionary.
  std::vector<WordSpan> typed;
  for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    if (!fragment.isValid() || !IsTyped(fragment.charFormat())) continue;
    const int start = fragment.position() - block.position();
    if (!typed.empty() && typed.back().End() == start) {
      typed.back().length += fragment.length();
    } else {
      typed.push_back({start, fragment.length()});
    }
  }
  if (typed.empty() || !checker_.Available()) return;

  // heldAt gives a document position, or a negative value for none; the word around that position
  // is not judged.
  const int held = heldAt_ ? heldAt_() : -1;
  const WordSpan heldWord = held >= 0 ? WordAround(text, held - block.position()) : WordSpan{};
  std::size_t t = 0;
  for (const WordSpan& w : JudgedWords(text)) {
    if (heldWord.length > 0 && w.start < heldWord.End() && heldWord.start < w.End()) continue;
    while (t < typed.size() && typed[t].End() <= w.start) ++t;
    // Every typed span ends before this word, so no later word can overlap one.
    if (t == typed.size()) break;
    if (typed[t].start >= w.End()) continue;
    if (!checker_.IsCorrect(QStringView(text).mid(w.start, w.length))) setFormat(w.start, w.length, misspelled_);
  }
}

WordSpan SpellHighlighter::MarkedWordAt(const QTextDocument& document, int position) {
  const QTextBlock block = document.findBlock(position);
  if (!block.isValid() || !block.layout()) return {};
  const int at = position - block.position();
  for (const QTextLayout::FormatRange& r : block.layout()->formats()) {
    // The end is inclusive, so a position just after the word still finds it, and the result is
    // given in document positions.
    if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline && r.start <= at &&
        at <= r.start + r.length) {
      return {block.position() + r.start, r.length};
    }
  }
  return {};
}

}  // namespace orsolan
