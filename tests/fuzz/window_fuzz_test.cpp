// Random use of the whole main window. The window is built and opened as the program
// does, then a seeded random sequence of user actions goes in through real Qt events,
// and after every action the checks at the end of this file must hold.
//
// It runs on the X11 platform on a private Xvfb display that it starts itself, so that
// nothing owns the clipboard or the selection at start; without Xvfb it says so and runs
// offscreen. QT_QPA_PLATFORM=offscreen asks for offscreen directly.
//
//   ORSOLAN_FUZZ_SEED     the seed (default 1)
//   ORSOLAN_FUZZ_ACTIONS  the number of actions (default 10000)
// (ctest runs a few seeds side by side, each with its share of the actions: see
// CMakeLists.txt.)
//   ORSOLAN_FUZZ_VERBOSE  1: print every action as it is done
//
// A failure, a crash or a sanitizer report prints the seed, the action's index and the
// last 20 actions; the same seed with at least index + 1 actions replays it.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define ORSOLAN_HAS_SANITIZER_CALLBACK 1
#endif

#include "app/MainMenuBar.h"
#include "app/Orsolan.h"
#include "app/OrsolanApp.h"
#include "content/BigIdeasWindow.h"
#include "export/DiagramExport.h"
#include "platform/MsgBox.h"
#include "platform/PictureExport.h"
#include "platform/RecordingGraphics.h"
#include "platform/Text.h"
#include "tabs/TabText.h"
#include "tabs/cloud_basics/CloudBasicsDrawing.h"
#include "tabs/mountains/MountainsTab.h"

namespace orsolan {
namespace {

// ---------------------------------------------------------------- the record for replay

// The seed and the last actions, kept in plain arrays so that a crash handler can print
// them without allocating.
struct Journal {
  // The journal is a ring of the last 20 action lines; action i is stored in slot i % 20.
  static constexpr int kKept = 20;
  unsigned long long seed = 0;
  // The index stays -1 until the first action, so Print before any action writes the header only.
  long index = -1;
  std::array<std::array<char, 200>, kKept> lines{};

  void Add(long i, const QString& text) {
    index = i;
    // snprintf keeps at most 199 bytes of each entry and always ends it with a terminator.
    std::snprintf(lines[i % kKept].data(), lines[0].size(), "#%ld %s", i, text.toUtf8().constData());
  }
  void Print(const char* why) const {
    char head[300];
    // A reason too long for the 300-byte header is truncated. The replay count is index + 1, so
    // the failing action is the last one replayed.
    std::snprintf(head, sizeof head,
                  "\n*** window fuzz: %s\n*** seed %llu, action index %ld; replay with\n"
                  "***   ORSOLAN_FUZZ_SEED=%llu ORSOLAN_FUZZ_ACTIONS=%ld test_fuzz\n*** last actions:\n",
                  why, seed, index, seed, index + 1);
    Write(head);
    // Entries print oldest first. With fewer than 20 actions done, printing starts at action 0.
    for (long i = std::max(0L, index - kKept + 1); i <= index; ++i) {
      Write("***   ");
      Write(lines[i % kKept].data());
      Write("\n");
    }
  }
  // Output goes straight to file descriptor 2 through write, bypassing stdio buffers; the result
  // is discarded explicitly.
  static void Write(const char* s) { (void)!::write(2, s, std::strlen(s)); }
};

Journal journal;

void PrintJournalOnCrash(int sig) {
  // SIGABRT is reported as an abort and every other signal as a crash.
  journal.Print(sig == SIGABRT ? "aborted" : "crashed");
  // The default action is restored and the signal raised again, so the process still ends by that
  // signal after the journal is printed.
  signal(sig, SIG_DFL);
  raise(sig);
}

#ifdef ORSOLAN_HAS_SANITIZER_CALLBACK
void PrintJournalOnSanitizerReport() { journal.Print("sanitizer report"); }
#endif

unsigned long long EnvNumber(const char* name, unsigned long long fallback) {
  const QByteArray v = qgetenv(name);
  bool ok = false;
  // A missing or non-numeric variable yields the fallback; an explicit 0 counts as a number.
  const unsigned long long n = v.toULongLong(&ok);
  return ok ? n : fallback;
}

// ---------------------------------------------------------------- what the checks know

// A slider, its read-out label and the text its handler writes for a value; the range
// it opened with.
struct ReadOut {
  ScrollBar* slider;
  Label* label;
  std::function<QString(Integer)> text;
  Integer minimum = 0;
  Integer maximum = 0;
};

std::vector<ReadOut> ReadOuts(Orsolan& w) {
  const auto mb = [](Integer v) { return Format(static_cast<double>(v), "####") + " mb"; };
  const auto cloud = [](Integer v) { return CelsiusText(v / 10.0 - 20); };
  const auto buoyancy = [](Integer v) { return CelsiusText(v / 10.0 - 30); };
  // Each entry gives the text the label must show for a slider value. The minimum and maximum are
  // filled in by the constructor.
  return {
      {w.PressureScrollBarB(), w.PressureOutLabelB(), [](Integer v) { return Str(v) + " mb"; }},
      {w.SfcTempScrollBarB(), w.SfcTempOutLabelB(), [](Integer v) { return Format(v / 10.0, "##.0") + "ºC"; }},
      {w.WaterPercentScrollBarB(), w.WaterPercentOutLabelB(),
       [](Integer v) { return Format(v / 100.0, "#.00") + "%"; }},
      {w.AltitudeScrollBarC(), w.AltitudeOutLabelC(), mb},
      {w.SfcTempScrollBarC(), w.SfcTempOutLabelC(), cloud},
      {w.SfcTdScrollBarC(), w.SfcTdOutLabelC(), cloud},
      {w.SfcTempScrollBarD(), w.SfcTempOutLabelD(), buoyancy},
      {w.SfcTdScrollBarD(), w.SfcTdOutLabelD(), buoyancy},
      {w.MtnHeightScrollBarE(), w.MtnHeightOutLabelE(), MountainHeightText},
      {w.SfcTempScrollBarE(), w.SfcTempOutLabelE(), SeaLevelDegreesText},
      {w.SfcTdScrollBarE(), w.SfcTdOutLabelE(), SeaLevelDegreesText},
      {w.CriticalMixingRatioScrollBarE(), w.CriticalMixingRatioOutLabelE(),
       [](Integer v) { return Str(v / 10.0) + " g/kg"; }},
  };
}

// A number that went wrong, shown as text.
bool ShowsNonNumber(const QString& text) {
  // Word boundaries mean "nan" or "inf" inside a longer word, such as "info", do not match. Case
  // is ignored, so "NaN" and "Inf" do.
  static const QRegularExpression word(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
  return word.match(text).hasMatch();
}

// What is wrong with a recorded drawing; empty when nothing is.
QString DrawingFault(const RecordingGraphics& g) {
  // All texts are joined so the regular expression runs once per recording; lines are searched one
  // by one only after a hit.
  QString texts;  // all of them, looked through at once
  for (const DrawCall& c : g.Calls()) {
    auto finite = [](std::initializer_list<double> numbers) {
      return std::all_of(numbers.begin(), numbers.end(), [](double v) { return std::isfinite(v); });
    };
    // Pen width, text size and every numeric argument of the call must be finite.
    bool ok = finite({c.PenWidth, c.TextSize}) &&
              std::all_of(c.Args.begin(), c.Args.end(), [](double v) { return std::isfinite(v); });
    texts += c.Text + '\n';
    if (c.String) {
      ok = ok && finite({c.String->TextSize, c.String->Rotation});
      texts += c.String->Text + '\n';
    }
    if (c.Arc)
      ok = ok && finite({c.Arc->StartAngle, c.Arc->ArcAngle, c.Arc->Width, c.Arc->Height, c.Arc->Border,
                         c.Arc->BorderWidth});
    // The first call with a non-finite number is reported by its operation name.
    if (!ok) return c.Op + " with a number that is not finite";
  }
  if (ShowsNonNumber(texts)) {
    for (const QString& line : texts.split('\n'))
      if (ShowsNonNumber(line)) return "text \"" + line + "\"";
  }
  return {};
}

// Every file under `dir` with its bytes.
std::map<QString, QByteArray> FilesUnder(const QString& dir) {
  std::map<QString, QByteArray> files;
  // Only files directly in the folder are read, hidden ones included; subfolders are not entered.
  for (const QFileInfo& info : QDir(dir).entryInfoList(QDir::Files | QDir::Hidden)) {
    QFile f(info.filePath());
    if (f.open(QIODevice::ReadOnly)) files[info.fileName()] = f.readAll();
  }
  return files;
}

// ---------------------------------------------------------------- the fuzzer

class WindowFuzz {
 public:
  WindowFuzz(Orsolan& w, unsigned long long seed) : w_(w), rng_(seed) {
// Each entry of the included control list becomes a push of that control into controls_.
#define ORSOLAN_CONTROL(Kind, Name) controls_.push_back(w.Name());
#include "controls/ControlList.h"
    readOuts_ = ReadOuts(w);
    // Records each slider's range at opening. Fault reports any later change of range as well as
    // any value outside it.
    for (ReadOut& r : readOuts_) r.minimum = r.slider->Minimum(), r.maximum = r.slider->Maximum();
    QFile plain(dir_.filePath("plain"));
    // A plain file named "plain" means a save to "plain/…" asks for a folder where a file already
    // stands.
    if (plain.open(QIODevice::WriteOnly)) plain.write("not a folder");
  }

  // The save dialog between saves: never the platform's own.
  static std::optional<SaveFileChoice> Cancel(const QStringList&, const QString&) { return std::nullopt; }

  using Run = QString (WindowFuzz::*)();
  struct Action {
    const char* name;
    int weight;
    Run run;
  };
  static const std::vector<Action>& Actions();

  // Action number `index`, chosen at random and entered in the journal before and
  // after it runs.
  void Step(long index) {
    // The weights add up to 89. A pick of 20 passes "tab" (6, leaving 14) and "stepper" (10,
    // leaving 4), then lands on "slider click" because 4 < 6.
    int total = 0;
    for (const Action& a : Actions()) total += a.weight;
    int pick = Pick(total);
    for (const Action& a : Actions()) {
      if (pick < a.weight) {
        // Logging "name: ..." before the run means a crash inside the action still shows which
        // action it was; the second Add overwrites the same slot with the outcome.
        journal.Add(index, QString::fromLatin1(a.name) + ": ...");
        journal.Add(index, QString::fromLatin1(a.name) + ": " + (this->*a.run)());
        return;
      }
      pick -= a.weight;
    }
  }

  // What must always hold; empty when it does.
  QString Fault() {
    // Any open modal window counts as a fault.
    if (QWidget* modal = QApplication::activeModalWidget())
      return QStringLiteral("a modal window is open: ") + modal->metaObject()->className();
    for (const ReadOut& r : readOuts_) {
      const Integer v = r.slider->Value();
      // Each slider must be within its opening range, and the range itself must be unchanged.
      if (v < r.minimum || v > r.maximum || r.slider->Minimum() != r.minimum || r.slider->Maximum() != r.maximum)
        return r.slider->Name() + " at " + Str(v) + " in " + Str(r.slider->Minimum()) + ".." +
               Str(r.slider->Maximum()) + ", opened with " + Str(r.minimum) + ".." + Str(r.maximum);
      // The label must read exactly the text expected for the slider's current value.
      if (r.label->Text() != r.text(v))
        return r.label->Name() + " reads \"" + r.label->Text() + "\" for " + r.slider->Name() + " at " + Str(v) +
               ", not \"" + r.text(v) + "\"";
    }
    const std::array<std::pair<ScrollBar*, ScrollBar*>, 3> dewPoints = {{
        {w_.SfcTempScrollBarC(), w_.SfcTdScrollBarC()},
        {w_.SfcTempScrollBarD(), w_.SfcTdScrollBarD()},
        {w_.SfcTempScrollBarE(), w_.SfcTdScrollBarE()},
    }};
    // On tabs C, D and E the dew point must never exceed the temperature.
    for (const auto& [t, td] : dewPoints)
      if (td->Value() > t->Value())
        return td->Name() + " at " + Str(td->Value()) + " above " + t->Name() + " at " + Str(t->Value());
    for (Control* c : controls_) {
      QString text;
      if (auto* label = dynamic_cast<Label*>(c)) text = label->Text();
      if (auto* area = dynamic_cast<TextArea*>(c)) text = area->Text();
      // Any label or text area showing nan or inf is a fault; the message quotes at most 120
      // characters.
      if (ShowsNonNumber(text)) return c->Name() + " shows \"" + text.left(120) + "\"";
    }
    if (Canvas* canvas = MainCanvas()) {
      // The current tab's canvas is painted straight into a recording surface of its own size, so
      // every draw call can be checked without the screen.
      RecordingGraphics g(canvas->width(), canvas->height());
      canvas->Paint(*canvas, g);
      if (const QString fault = DrawingFault(g); !fault.isEmpty()) return canvas->Name() + ": " + fault;
    }
    // saveFault_ is never cleared, so once a save goes wrong every later check returns that fault.
    return saveFault_;
  }

  QStringList messages;

 private:
  // -------------------------------------------------------------- choosing

  int Pick(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  // Both ends are included.
  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  template <class T>
  const T& OneOf(const std::vector<T>& items) {
    return items[static_cast<size_t>(Pick(static_cast<int>(items.size())))];
  }

  Integer Tab() { return w_.NavigationTabPanel()->Value(); }
  Canvas* MainCanvas() {
    const char* name = CanvasNameOfTab(Tab());
    // A tab without a diagram canvas gives no name, and so no canvas to check.
    return name ? w_.Controls().Find<Canvas>(QString::fromLatin1(name)) : nullptr;
  }

  // The controls of kind K showing now, whose names pass `keep`.
  template <class K>
  std::vector<K*> Showing(const std::function<bool(const QString&)>& keep = {}) {
    std::vector<K*> found;
    for (Control* c : controls_)
      if (auto* k = dynamic_cast<K*>(c); k && k->isVisible() && k->isEnabled() && (!keep || keep(k->Name())))
        found.push_back(k);
    return found;
  }

  static bool IsStepper(const QString& name) { return name.contains("Increase") || name.contains("Decrease"); }

  QPoint Inside(const QWidget& widget) {
    // max(0, …) keeps the range valid for a widget with zero width or height.
    return {Between(0, std::max(0, widget.width() - 1)), Between(0, std::max(0, widget.height() - 1))};
  }
  // A point anywhere from far before the widget to far beyond it.
  QPoint Anywhere(const QWidget& widget) {
    // The point reaches 3000 px beyond each side of the widget.
    return {Between(-3000, widget.width() + 3000), Between(-3000, widget.height() + 3000)};
  }

  void Activate(QWidget& widget) {
    // The window is made active and the widget focused so that QTest key events reach it.
    QApplication::setActiveWindow(widget.window());
    widget.setFocus(Qt::OtherFocusReason);
  }

  // -------------------------------------------------------------- sending events

  static void Mouse(QWidget& target, QEvent::Type type, QPoint at, Qt::MouseButton button,
                    Qt::MouseButtons held) {
    // Each mouse event carries the local point and the same point mapped to screen coordinates.
    QMouseEvent e(type, QPointF(at), QPointF(target.mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&target, &e);
  }
  static void Press(QWidget& t, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
    // The press holds the button, the move reports it held with no button changing, and the
    // release leaves nothing held.
    Mouse(t, QEvent::MouseButtonPress, at, b, b);
  }
  static void MoveHeld(QWidget& t, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
    Mouse(t, QEvent::MouseMove, at, Qt::NoButton, b);
  }
  static void Release(QWidget& t, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
    Mouse(t, QEvent::MouseButtonRelease, at, b, Qt::NoButton);
  }
  static void Click(QWidget& t, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
    Press(t, at, b);
    Release(t, at, b);
  }
  static void Wheel(QWidget& target, QPoint at, int delta) {
    // Only an angle delta is sent, vertically, with no pixel delta and no inversion.
    QWheelEvent e(QPointF(at), QPointF(target.mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&target, &e);
  }
  // Runs queued events and due timers between the synthetic events.
  static void Settle() { QApplication::processEvents(); }

  // A drag along a few random points, some far outside `canvas`.
  QString DragOn(QWidget& canvas, QPoint from) {
    Press(canvas, from);
    QString path = QStringLiteral("(%1,%2)").arg(from.x()).arg(from.y());
    for (int i = 0, n = Between(1, 5); i < n; ++i) {
      // One move in three goes anywhere, possibly far outside the widget; the rest stay inside.
      const QPoint to = Pick(3) == 0 ? Anywhere(canvas) : Inside(canvas);
      MoveHeld(canvas, to);
      path += QStringLiteral(" (%1,%2)").arg(to.x()).arg(to.y());
      if (Pick(2)) Settle();
    }
    // The release lands back on the starting point, not on the last move.
    Release(canvas, from);
    return path;
  }

  // -------------------------------------------------------------- the actions

  void ClickTab(int tab) {
    QTabBar& bar = w_.NavigationTabPanel()->TabBar();
    Click(bar, bar.tabRect(tab).center());
  }

  QString SwitchTab() {
    const int tab = Pick(w_.NavigationTabPanel()->TabBar().count());
    ClickTab(tab);
    return QString::number(tab);
  }

  // Slider actions on a tab without sliders first click the tab of one that has them.
  QString ToSliders() {
    // The prefix stays empty when sliders are already showing; otherwise it names the tab that was
    // clicked.
    if (!Showing<ScrollBar>().empty()) return {};
    const int tab = OneOf(std::vector<int>{2, 3, 4, 5});
    ClickTab(tab);
    return QStringLiteral("(tab %1) ").arg(tab);
  }

  QString HoldStepper() {
    const QString to = ToSliders();
    // Steppers are canvases whose names contain Increase or Decrease.
    const auto steppers = Showing<Canvas>(IsStepper);
    if (steppers.empty()) return "none";
    Canvas& s = *OneOf(steppers);
    const int repeats = Between(1, 4);
    for (int i = 0; i < repeats; ++i) {
      const QPoint at = Inside(s);
      Press(s, at);
      // Between zero and three rounds of event processing run while the button is held.
      for (int j = Pick(4); j > 0; --j) Settle();  // held a while
      Release(s, at);
    }
    return to + s.Name() + " x" + QString::number(repeats);
  }

  QString ClickSlider() {
    const QString to = ToSliders();
    const auto sliders = Showing<ScrollBar>();
    if (sliders.empty()) return "none";
    ScrollBar& s = *OneOf(sliders);
    const QPoint at = Inside(s);
    Click(s, at);
    return to + s.Name() + QStringLiteral(" at %1").arg(at.x());
  }

  QString DragSlider() {
    const QString to = ToSliders();
    const auto sliders = Showing<ScrollBar>();
    if (sliders.empty()) return "none";
    ScrollBar& s = *OneOf(sliders);
    // A style option is built from the slider's state so the style can give the handle's
    // rectangle; the drag starts at its centre.
    QStyleOptionSlider option;
    option.initFrom(&s);
    option.orientation = s.orientation();
    option.minimum = s.minimum();
    option.maximum = s.maximum();
    option.sliderPosition = s.sliderPosition();
    option.sliderValue = s.value();
    option.subControls = QStyle::SC_SliderHandle;
    const QPoint handle =
        s.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &s).center();
    return to + s.Name() + " " + DragOn(s, handle);
  }

  QString SliderKey() {
    const QString to = ToSliders();
    const auto sliders = Showing<ScrollBar>();
    if (sliders.empty()) return "none";
    ScrollBar& s = *OneOf(sliders);
    static const std::vector<std::pair<Qt::Key, const char*>> keys = {
        {Qt::Key_Left, "Left"},     {Qt::Key_Right, "Right"},         {Qt::Key_Up, "Up"},
        {Qt::Key_Down, "Down"},     {Qt::Key_PageUp, "PageUp"},       {Qt::Key_PageDown, "PageDown"},
        {Qt::Key_Home, "Home"},     {Qt::Key_End, "End"},
    };
    Activate(s);
    const auto& [key, name] = OneOf(keys);
    const int times = Between(1, 3);
    for (int i = 0; i < times; ++i) QTest::keyClick(&s, key);
    return to + s.Name() + " " + name + " x" + QString::number(times);
  }

  QString ToggleCheckBox() {
    const auto boxes = Showing<CheckBox>();
    if (boxes.empty()) return "none";
    CheckBox& b = *OneOf(boxes);
    // Half the time the box is clicked; otherwise it gets focus and a Space key.
    if (Pick(2)) {
      Click(b, b.rect().center());
      return b.Name() + " clicked";
    }
    Activate(b);
    QTest::keyClick(&b, Qt::Key_Space);
    return b.Name() + " Space";
  }

  QString PopupKey() {
    const auto popups = Showing<PopupMenu>();
    if (popups.empty()) return "none";
    PopupMenu& p = *OneOf(popups);
    static const std::vector<std::pair<Qt::Key, const char*>> keys = {
        {Qt::Key_Up, "Up"},         {Qt::Key_Down, "Down"}, {Qt::Key_Home, "Home"},
        {Qt::Key_End, "End"},       {Qt::Key_PageUp, "PageUp"}, {Qt::Key_PageDown, "PageDown"},
    };
    Activate(p);
    const auto& [key, name] = OneOf(keys);
    QTest::keyClick(&p, key);
    return p.Name() + " " + name;
  }

  QString PopupWheel() {
    const auto popups = Showing<PopupMenu>();
    if (popups.empty()) return "none";
    PopupMenu& p = *OneOf(popups);
    // The deltas include -40, less than one 120-unit notch, as well as multi-notch turns in both
    // directions.
    const int delta = OneOf(std::vector<int>{-240, -120, -40, 120, 360});
    Wheel(p, p.rect().center(), delta);
    return p.Name() + " " + QString::number(delta);
  }

  QString DragDiagram() {
    const auto canvases = Showing<Canvas>([](const QString& n) { return !IsStepper(n); });
    if (canvases.empty()) return "none";
    // Half the time this is the current tab's diagram canvas if it is visible; otherwise a random
    // visible canvas that is not a stepper.
    Canvas& c = Pick(2) && MainCanvas() && MainCanvas()->isVisible() ? *MainCanvas() : *OneOf(canvases);
    return c.Name() + " " + DragOn(c, Inside(c));
  }

  // From the parcel on Cloud Basics (the point whose level is nearest the parcel's)
  // to far outside the canvas.
  QString DragParcel() {
    Canvas& c = *w_.CloudBasicsCanvasC();
    const QString to = c.isVisible() ? QString() : QStringLiteral("(tab 3) ");
    // If the Cloud Basics canvas is not showing, its tab is clicked first.
    if (!c.isVisible()) ClickTab(3);
    ScrollBar& level = *w_.AltitudeScrollBarC();
    std::optional<QPoint> parcel;
    Integer nearest = 0;
    const CloudBasicsLayout L = LayOutCloudBasics(c.width(), c.height(), w_.cLog10);
    auto look = [&](int x, int y) {
      if (const auto l = CloudBasicsPointerLevel(L, ParcelPointer::Press, x, y, level.Value(), level.Minimum(),
                                                 level.Maximum())) {
        // The distance in slider units between the level a press there would give and the slider's
        // current level.
        const Integer off = std::abs(*l - level.Value());
        // A strictly smaller distance is needed, so among equal candidates the first one found
        // wins.
        if (!parcel || off < nearest) parcel = QPoint(x, y), nearest = off;
      }
    };
    // Along the middle row for where the parcel can be taken, then down that column;
    // over the whole canvas when the middle row has no such place.
    for (int x = 0; x < c.width(); ++x) look(x, c.height() / 2);
    if (parcel) {
      const int x = parcel->x();
      for (int y = 0; y < c.height(); ++y) look(x, y);
    } else {
      // The fallback scan covers every second pixel in both directions, a quarter of the canvas's
      // points.
      for (int x = 0; x < c.width(); x += 2)
        for (int y = 0; y < c.height(); y += 2) look(x, y);
    }
    if (!parcel) return "no parcel found";
    Press(c, *parcel);
    QString path = QStringLiteral("(%1,%2)").arg(parcel->x()).arg(parcel->y());
    for (int i = 0, n = Between(1, 4); i < n; ++i) {
      const QPoint to = Anywhere(c);
      MoveHeld(c, to);
      path += QStringLiteral(" (%1,%2)").arg(to.x()).arg(to.y());
    }
    // The release comes back at the parcel point, wherever the moves went.
    Release(c, *parcel);
    return to + path;
  }

  QString WheelAnywhere() {
    const QPoint at = Inside(w_);
    // childAt gives the deepest child under the point; the window itself stands in when there is
    // none.
    QWidget* target = w_.childAt(at);
    if (!target) target = &w_;
    const int delta = OneOf(std::vector<int>{-360, -120, -15, 15, 120, 480});
    // The point is mapped from window coordinates into the target's own coordinates.
    Wheel(*target, target->mapFrom(&w_, at), delta);
    return QStringLiteral("%1 at (%2,%3) %4").arg(target->metaObject()->className()).arg(at.x()).arg(at.y()).arg(delta);
  }

  TextArea* SomeTextArea() {
    auto areas = Showing<TextArea>();
    TextArea& bigIdeas = ::BigIdeasWindow().BigIdeasTextArea();
    // The Big Ideas text area is added by hand because controls_ holds only the main window's
    // controls.
    if (bigIdeas.isVisible()) areas.push_back(&bigIdeas);
    return areas.empty() ? nullptr : OneOf(areas);
  }

  QString Type() {
    TextArea* area = SomeTextArea();
    if (!area) return "none";
    Activate(*area);
    // A click in the viewport places the caret at a random point before typing.
    Click(*area->viewport(), Inside(*area->viewport()));
    // The typed set includes non-ASCII letters, degree signs and a tab.
    static const QString letters = QString::fromUtf8("xyz XYZ 0123456789.,-+º°é\t");
    QString typed;
    for (int i = 0, n = Between(1, 12); i < n; ++i) typed += letters[Pick(letters.size())];
    for (const QChar ch : typed)  // the key's text is what goes in, ASCII or not
      QTest::sendKeyEvent(QTest::Click, area, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    static const std::vector<std::pair<QKeyCombination, const char*>> keys = {
        {Qt::Key_Backspace, "Backspace"},     {Qt::Key_Delete, "Delete"},
        {Qt::Key_Return, "Return"},           {Qt::CTRL | Qt::Key_A, "Ctrl+A"},
        {Qt::CTRL | Qt::Key_Z, "Ctrl+Z"},     {Qt::CTRL | Qt::Key_C, "Ctrl+C"},
        {Qt::CTRL | Qt::Key_X, "Ctrl+X"},     {Qt::CTRL | Qt::Key_V, "Ctrl+V"},
        {Qt::SHIFT | Qt::Key_Insert, "Shift+Insert"}, {Qt::SHIFT | Qt::Key_End, "Shift+End"},
    };
    const auto& [key, name] = OneOf(keys);
    // The combination is split into key and modifiers for QTest.
    QTest::keyClick(area, key.key(), key.keyboardModifiers());
    return area->Name() + " \"" + typed + "\" " + name;
  }

  // Every way in for a paste: keys, the Edit menu, the middle button (the X11
  // selection) and a drop of odd data.
  QString Paste() {
    TextArea* area = SomeTextArea();
    if (!area) return "none";
    Activate(*area);
    QWidget& view = *area->viewport();
    switch (Pick(5)) {
      case 0:
        QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
        return area->Name() + " Ctrl+V";
      case 1:
        QTest::keyClick(area, Qt::Key_Insert, Qt::ShiftModifier);
        return area->Name() + " Shift+Insert";
      case 2:
        w_.EditPaste()->trigger();
        return area->Name() + " Edit > Paste";
      case 3: {
        const QPoint at = Inside(view);
        Press(view, at, Qt::MiddleButton);
        Release(view, at, Qt::MiddleButton);
        return area->Name() + " middle click";
      }
      default: {
        QMimeData data;
        const int kind = Pick(3);
        // Kind 0 drops empty data, kind 1 drops three NUL bytes as binary, and kind 2 drops plain
        // text.
        if (kind == 1) data.setData("application/octet-stream", QByteArray(3, '\0'));
        if (kind == 2) data.setText("dropped");
        const QPoint at = Inside(view);
        // Enter, move and drop are sent in order, so the viewport sees a whole drag ending in a
        // drop at one point.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &drop);
        return area->Name() + " drop of kind " + QString::number(kind);
      }
    }
  }

  QString EditMenu() {
    TextArea* area = SomeTextArea();
    if (area) Activate(*area);
    // These items are triggered directly, whether or not a text area got focus.
    const std::vector<MenuItem*> items = {w_.EditUndo(), w_.EditCut(),   w_.EditCopy(),
                                          w_.EditPaste(), w_.EditClear(), w_.EditSelmectAll()};
    MenuItem* item = OneOf(items);
    item->trigger();
    return (area ? area->Name() : QStringLiteral("no text area")) + " " + item->objectName();
  }

  QString MakerIcon() {
    const auto icons = Showing<Canvas>([](const QString& n) { return n.startsWith("QuandrelCanvas"); });
    if (icons.empty()) return "none";
    Canvas& icon = *OneOf(icons);
    Click(icon, Inside(icon));
    return icon.Name();
  }

  QString BigIdeas() {
    auto& window = ::BigIdeasWindow();
    // Nothing is done while the Big Ideas window is hidden.
    if (!window.isVisible()) return "hidden";
    switch (Pick(3)) {
      case 0: {
        PushButton& close = window.BigIdeasClosePushButton();
        Click(close, close.rect().center());
        return "Close button";
      }
      case 1:
        window.close();
        return "closed";
      default:
        Wheel(*window.BigIdeasTextArea().viewport(), QPoint(10, 10), -360);
        return "scrolled";
    }
  }

  QString WhiteBackground() {
    if (Pick(2)) {
      // The background is toggled through its menu item half the time, and by Ctrl+T otherwise.
      w_.FileToogleBackgroundColor()->trigger();
      return "menu";
    }
    Activate(w_);
    QTest::keyClick(&w_, Qt::Key_T, Qt::ControlModifier);
    return "Ctrl+T";
  }

  QString Resize() {
    static const std::vector<std::pair<QSize, const char*>> sizes = {
        {QSize(0, 0), "minimum"}, {QSize(3200, 760), "very wide"}, {QSize(1024, 2400), "very tall"},
        {QSize(1024, 780), "design"}, {QSize(1300, 900), "larger"},
    };
    const auto& [size, name] = OneOf(sizes);
    // expandedTo raises the request to the window's minimum size hint, so "minimum" means the
    // smallest size the window allows.
    w_.resize(size.expandedTo(w_.minimumSizeHint()));
    return name;
  }

  // Save Diagram with the dialog answered: a new file in the folder, a file already there,
  // a missing folder, a path under a plain file, or cancelled. A failed save must leave
  // the folder's files as they were, byte for byte; a save must write a readable
  // 800 x 700 picture and touch no other file.
  QString Save() {
    const QStringList filters = PictureFileFilters();
    const int filter = Pick(static_cast<int>(filters.size()));
    static const char* const suffixes[] = {".png", ".jpg", ".bmp"};
    // Filter indices beyond 2 use ".bmp"; for example, filter 4 gets ".bmp".
    const QString suffix = suffixes[std::min(filter, 2)];
    // The counter gives every save a fresh name, so a new file is never already present.
    const QString name = QStringLiteral("diagram%1").arg(++saves_) + suffix;
    std::optional<SaveFileChoice> answer;
    QString where;
    switch (Pick(5)) {
      case 0: where = "new file", answer = SaveFileChoice{dir_.filePath(name), filters[filter]}; break;
      case 1: {
        where = "existing file";
        QFile earlier(dir_.filePath("earlier" + suffix));
        // An earlier file is written first so that this answer overwrites an existing file.
        if (earlier.open(QIODevice::WriteOnly)) earlier.write("an earlier file");
        answer = SaveFileChoice{earlier.fileName(), filters[filter]};
        break;
      }
      // Neither of these paths can be created: one names a missing folder, the other puts a folder
      // name on a plain file.
      case 2: where = "missing folder", answer = SaveFileChoice{dir_.filePath("missing/" + name), filters[filter]}; break;
      case 3: where = "under a plain file", answer = SaveFileChoice{dir_.filePath("plain/" + name), filters[filter]}; break;
      default: where = "cancelled"; break;
    }
    std::map<QString, QByteArray> before = FilesUnder(dir_.path());
    // The answer is captured by value for this one save; the dialog reverts to Cancel right after.
    SetSaveFileDialog([answer](const QStringList&, const QString&) { return answer; });
    // Messages are cleared so that only this save's messages decide the outcome.
    messages.clear();
    w_.FileSaveDiagram()->trigger();
    SetSaveFileDialog(Cancel);

    std::map<QString, QByteArray> after = FilesUnder(dir_.path());
    // A save counts as done only if exactly one message came and it is the saved text.
    const bool saved = messages == QStringList{SavedText()};
    // The target is resolved from the answer; it stays empty when the dialog was cancelled.
    const QString target = answer ? ResolvePictureFile(*answer).fileName : QString();
    const bool diagramTab = Tab() >= 1 && Tab() <= 6;
    if (saved) {
      QImageReader reader(target);
      const QImage image = reader.read();
      if (image.isNull() || image.size() != QSize(800, 700))
        saveFault_ = "saved " + target + " is no readable 800 x 700 picture";
      // The target is removed from both snapshots; everything else must be byte-for-byte equal.
      before.erase(QFileInfo(target).fileName());
      after.erase(QFileInfo(target).fileName());
      if (after != before) saveFault_ = "a save changed files besides " + target;
    } else {
      if (after != before) saveFault_ = "a failed save changed the folder's files";
      if (where == "new file" && QFileInfo::exists(target)) saveFault_ = "a failed save left " + target;
      // On tabs 1 to 6, a failure to write a new or existing file in the folder is a fault, and
      // the messages are quoted.
      if (answer && where != "missing folder" && where != "under a plain file" && diagramTab)
        saveFault_ = "saving to " + target + " failed: " + messages.join(" | ");
    }
    // The target is deleted afterwards, but only if it lies directly in the temporary folder.
    if (!target.isEmpty() && QFileInfo(target).dir() == QDir(dir_.path())) QFile::remove(target);  // small folder
    return where + " " + name + (saved ? " saved" : " not saved");
  }

  Orsolan& w_;
  // Seeded once, the generator gives the same sequence of choices for the same seed.
  std::mt19937_64 rng_;
  std::vector<Control*> controls_;
  std::vector<ReadOut> readOuts_;
  // The temporary folder and everything in it are removed along with the fuzzer.
  QTemporaryDir dir_;
  int saves_ = 0;
  QString saveFault_;
};

const std::vector<WindowFuzz::Action>& WindowFuzz::Actions() {
  // Steppers are the most frequent action at 10 of 89; the maker icon, Big Ideas, background and
  // resize actions are the rarest at 2 each.
  static const std::vector<Action> table = {
      {"tab", 6, &WindowFuzz::SwitchTab},
      {"stepper", 10, &WindowFuzz::HoldStepper},
      {"slider click", 6, &WindowFuzz::ClickSlider},
      {"slider drag", 6, &WindowFuzz::DragSlider},
      {"slider key", 8, &WindowFuzz::SliderKey},
      {"check box", 7, &WindowFuzz::ToggleCheckBox},
      {"popup key", 6, &WindowFuzz::PopupKey},
      {"popup wheel", 4, &WindowFuzz::PopupWheel},
      {"diagram drag", 6, &WindowFuzz::DragDiagram},
      {"parcel drag", 3, &WindowFuzz::DragParcel},
      {"wheel", 5, &WindowFuzz::WheelAnywhere},
      {"typing", 4, &WindowFuzz::Type},
      {"paste", 4, &WindowFuzz::Paste},
      {"edit menu", 3, &WindowFuzz::EditMenu},
      {"maker icon", 2, &WindowFuzz::MakerIcon},
      {"big ideas", 2, &WindowFuzz::BigIdeas},
      {"white background", 2, &WindowFuzz::WhiteBackground},
      {"resize", 2, &WindowFuzz::Resize},
      {"save diagram", 3, &WindowFuzz::Save},
  };
  return table;
}

TEST(WindowFuzz, RandomUseKeepsTheWindowSound) {
  const unsigned long long seed = EnvNumber("ORSOLAN_FUZZ_SEED", 1);
  const long count = static_cast<long>(EnvNumber("ORSOLAN_FUZZ_ACTIONS", 10000));
  const bool verbose = EnvNumber("ORSOLAN_FUZZ_VERBOSE", 0) != 0;
  journal.seed = seed;
  std::printf("window fuzz on %s: seed %llu, %ld actions\n", qPrintable(QGuiApplication::platformName()),
              seed, count);

  Orsolan& w = ::Orsolan();
  QApplication::setActiveWindow(&w);
  WindowFuzz fuzz(w, seed);
  // Message boxes are collected into fuzz.messages rather than shown; the previous handler is
  // restored at the end.
  const MsgBoxHandler previous = SetMsgBoxHandler([&](const QString& text) { fuzz.messages << text; });
  const SaveFileDialog previousDialog = SetSaveFileDialog(WindowFuzz::Cancel);
  // A modal window or popup that opens would stop the run: note it and close it.
  QString blocked;
  QTimer watchdog;
  // The timer fires only while events are processed. It closes any modal window or popup and
  // records it in blocked.
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    for (QWidget* open : {QApplication::activeModalWidget(), QApplication::activePopupWidget()})
      if (open) {
        blocked = QStringLiteral("a modal window or popup opened: ") + open->metaObject()->className();
        open->close();
      }
  });
  // The check runs every 200 ms.
  watchdog.start(200);

  // The window must already pass every check before the first action.
  QString fault = fuzz.Fault();
  ASSERT_TRUE(fault.isEmpty()) << "at opening: " << fault.toStdString();
  for (long i = 0; i < count; ++i) {
    fuzz.Step(i);
    // In verbose mode the action's final journal line is printed.
    if (verbose) std::printf("%s\n", journal.lines[i % Journal::kKept].data());
    QApplication::processEvents();
    // A recorded modal window or popup takes precedence over the other checks. blocked is never
    // cleared, so the run fails at that action.
    fault = blocked.isEmpty() ? fuzz.Fault() : blocked;
    if (!fault.isEmpty()) {
      journal.Print(qPrintable(fault));
      // FAIL ends the test at the first fault, after the journal has been printed.
      FAIL() << fault.toStdString() << " (seed " << seed << ", action " << i << ")";
    }
  }
  SetMsgBoxHandler(previous);
  SetSaveFileDialog(previousDialog);
}

// ---------------------------------------------------------------- the display

// Starts Xvfb on a free display (it picks the number and reports it) and points the
// program at it; the server ends with this process. Returns its pid, or 0.
pid_t StartXvfb() {
  int report[2];
  if (pipe(report) != 0) return 0;
  const pid_t pid = fork();
  if (pid == 0) {
    // The child asks for SIGTERM if its parent dies, so the display server does not outlive this
    // process.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(report[0]);
    // Xvfb's own messages are discarded; if stderr cannot be reopened the child exits with 127.
    if (FILE* quiet = std::freopen("/dev/null", "w", stderr); !quiet) _exit(127);
    const std::string fd = std::to_string(report[1]);
    // -displayfd makes Xvfb choose a free display and write its number to the pipe.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1200x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    // Reached only if exec fails.
    _exit(127);
  }
  // The parent closes the write end, so the read ends at end-of-file if the child exits without
  // reporting.
  close(report[1]);
  std::string display;
  pollfd p{report[0], POLLIN, 0};
  char c = 0;
  while (pid > 0 && poll(&p, 1, 10000) > 0 && read(report[0], &c, 1) == 1 && c != '\n') display += c;
  close(report[0]);
  if (pid <= 0 || display.empty()) {
    // On failure the child is terminated and reaped, and 0 tells the caller to fall back to
    // offscreen.
    if (pid > 0) kill(pid, SIGTERM), waitpid(pid, nullptr, 0);
    return 0;
  }
  // DISPLAY becomes ":" followed by the reported number.
  qputenv("DISPLAY", QByteArray(":") + display.c_str());
  return pid;
}

}  // namespace
}  // namespace orsolan

int main(int argc, char** argv) {
  using namespace orsolan;
  // The SIGABRT handler is installed in every build.
  signal(SIGABRT, PrintJournalOnCrash);
#ifdef ORSOLAN_HAS_SANITIZER_CALLBACK
  // The sanitizers report crashes themselves, with the stack; the journal follows.
  __sanitizer_set_death_callback(PrintJournalOnSanitizerReport);
#else
  // These handlers are installed only when no sanitizer death callback is available.
  signal(SIGSEGV, PrintJournalOnCrash);
  signal(SIGBUS, PrintJournalOnCrash);
  signal(SIGFPE, PrintJournalOnCrash);
#endif
  pid_t xvfb = 0;
  // An explicit offscreen request skips Xvfb altogether.
  if (qgetenv("QT_QPA_PLATFORM") != "offscreen") {
    xvfb = StartXvfb();
    if (xvfb) {
      qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
      std::printf("window fuzz: no X display could be started (is Xvfb installed?); running offscreen\n");
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
  }
  ::testing::InitGoogleTest(&argc, argv);
  int result = 0;
  {
    // The application as the program builds it.
    OrsolanApp app(argc, argv);
    // The application is set up in the same steps the program uses, before any test runs.
    app.Constructor();
    app.SetVersionData(OrsolanVersionData());
    app.MenuBar = &::MainMenuBar();
    ::Orsolan();
    app.Event_Open();
    QApplication::processEvents();
    result = RUN_ALL_TESTS();
    // The main window is deleted while the application object still exists.
    delete &::Orsolan();
  }
  // Xvfb is stopped and reaped before the process exits.
  if (xvfb) kill(xvfb, SIGTERM), waitpid(xvfb, nullptr, 0);
  return result;
}
