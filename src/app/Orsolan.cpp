/*
 * Builds the main window and provides the accessor that returns the one live instance. The first
 * call to the free Orsolan() constructs the window, which registers itself and then lays out the
 * window, creates the controls and hooks up the menus; the accessor then runs Event_Open, which
 * sets values, loads and resamples sounding 1, and fits both windows to the screen. Sizes refer to
 * the content area below the menu bar, and controls and menu items are looked up by name on each
 * request.
 */
#include "app/Orsolan.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPalette>

#include "app/ScreenPlacement.h"
#include "content/BigIdeasWindow.h"
#include "content/TeachingContent.h"
#include "controls/ControlTable.h"
#include "platform/MsgBox.h"
#include "platform/Screen.h"
#include "platform/Spelling.h"
#include "platform/Text.h"

namespace {
// Set by the constructor and cleared by the destructor. The accessor builds a new window whenever
// this is null.
orsolan::Orsolan* registered = nullptr;
// The content area's opening size, also returned by Width and Height before the content area
// exists.
constexpr int kDesignWidth = 1024;
constexpr int kDesignHeight = 756;
constexpr int kMinWidth = 1024;
constexpr int kMinHeight = 700;
constexpr int kMaxSize = 32000;

// The words of the program's own texts (the teaching texts, the controls' captions and
// items) are spelled right wherever the user types them. Once in the program.
void TeachProgramWords() {
  // The static initialiser runs the body only once, however many windows are built.
  static const bool taught = [] {
    orsolan::SpellChecker& checker = orsolan::SpellChecker::Shared();
    for (const QString& text : orsolan::content::AllTexts()) checker.AddKnownWords(text);
    for (const orsolan::ControlDesign& d : orsolan::ControlDesigns()) checker.AddKnownWords(QString::fromUtf8(d.text));
    return true;
  }();
  (void)taught;
}

}  // namespace

namespace orsolan {

Orsolan::Orsolan() {
  // Registered first, so that the accessor called from inside the hooks and the Open
  // event returns this same window.
  registered = this;
  setObjectName(QStringLiteral("Orsolan"));
  // The model's two height look-ups report through the program's message box.
  AtmosphereModel::MsgBox = [](const std::string& text) {
    orsolan::MsgBox(QString::fromStdString(text));
  };
  TeachProgramWords();
  Layout();
  CreateControls();
  // Looks up items in the bar that Layout installs, so it must run after Layout.
  AddMenuHandlers();
}

Orsolan::~Orsolan() {
  if (registered == this) registered = nullptr;
}

void Orsolan::Layout() {
  // The shared bar passes to this window, which then owns it.
  setMenuBar(&::MainMenuBar());
  content_ = new QWidget(this);
  content_->setObjectName(QStringLiteral("ContentArea"));
  setCentralWidget(content_);
  content_->setMinimumSize(kMinWidth, kMinHeight);
  content_->setMaximumSize(kMaxSize, kMaxSize);
  setWindowTitle(QStringLiteral("Quandrel: Orsolan"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(255, 255, 240));
  setPalette(pal);
  setAutoFillBackground(true);
  content_->setPalette(pal);
  content_->setAutoFillBackground(true);
  // The menu bar's height is added, so the content area below it keeps the full 756 design height.
  resize(kDesignWidth, kDesignHeight + menuBar()->sizeHint().height());
  content_->resize(kDesignWidth, kDesignHeight);
}

void Orsolan::AddMenuHandlers() {
  if (MenuItem* save = MenuItemNamed("FileSaveDiagram")) {
    connect(save, &QAction::triggered, this, [this] { _FileSaveDiagram_Action(); });
  }
  if (MenuItem* toggle = MenuItemNamed("FileToogleBackgroundColor")) {
    connect(toggle, &QAction::triggered, this, [this] { _FileToogleBackgroundColor_Action(); });
  }
}

void Orsolan::Event_Open() {
  // First the values and indexes are set, then the soundings are loaded, then sounding 1 is
  // resampled to pressure levels.
  SetOpeningColours();
  SetOpeningPens();
  SetPhysicalValues();
  SetLog10();
  FillParcelPressureIndex();
  LoadAtmosphericProfileData();
  SetOpeningOverlayColours();
  FillSoundingPressureIndex();
  ConvertAtmProfileToPressureLevels(1);

  const ScreenSize screen = Screen(0);
  const ScreenPlacement place =
      PlaceOnScreen(screen.Width, screen.Height, Width(), ::Orsolan().Height(),
                    ::Orsolan().MinHeight(), ScreenAvailableArea(0));
  // After the shrink, Height() equals MinHeight(), so the resize below gives the Big Ideas window
  // the same 700.
  if (place.shrink) {
    ::Orsolan().SetHeight(::Orsolan().MinHeight());
    auto& bigIdeas = ::BigIdeasWindow();
    bigIdeas.resize(bigIdeas.width(), static_cast<int>(::Orsolan().MinHeight()));
  }
  SetTop(place.Top);
  SetLeft(place.Left);
  auto& bigIdeas = ::BigIdeasWindow();
  // The Big Ideas window always ends at the content height, hidden.
  bigIdeas.resize(bigIdeas.width(), static_cast<int>(::Orsolan().Height()));
  ::BigIdeasWindow().hide();
  CR = Chr(13);
  SetMathValues();
}

// Leaving the event loop with code 0 is how closing the window, including through the quit item,
// ends the program.
void Orsolan::Event_Close() { QCoreApplication::exit(0); }

void Orsolan::closeEvent(QCloseEvent* event) {
  event->accept();
  Event_Close();
}

Integer Orsolan::Width() const { return content_ ? content_->width() : kDesignWidth; }
Integer Orsolan::Height() const { return content_ ? content_->height() : kDesignHeight; }
Integer Orsolan::MinWidth() const { return content_ ? content_->minimumWidth() : kMinWidth; }
Integer Orsolan::MinHeight() const { return content_ ? content_->minimumHeight() : kMinHeight; }

// Keeps the extra height of the frame and menu bar: with the window at 780 and the content at 756,
// extra is 24, so SetHeight(700) makes the window 724.
void Orsolan::SetHeight(Integer h) {
  const int extra = height() - static_cast<int>(Height());
  resize(width(), static_cast<int>(h) + extra);
  if (content_) content_->resize(content_->width(), static_cast<int>(h));
}

void Orsolan::SetTop(Integer top) { move(x(), static_cast<int>(top)); }
void Orsolan::SetLeft(Integer left) { move(static_cast<int>(left), y()); }

// Maps panel values 0 to 7 to canvas names. Any other value gives nullptr, and a background toggle
// then repaints nothing.
const char* CanvasNameOfTab(Integer tab) {
  static const char* const names[] = {"IntroductionCanvas",       "VerticalAtmosphereCanvasA",
                                      "GasLawCanvasB",            "CloudBasicsCanvasC",
                                      "BuoyancyCanvasD",          "MechanicalLiftingCanvasE",
                                      "ConvergenceCanvasF",       "AboutCanvas"};
  if (tab < 0 || tab > 7) return nullptr;
  return names[tab];
}

// Always returns true. It flips the shared switch but refreshes only the current tab's canvas.
bool Orsolan::_FileToogleBackgroundColor_Action() {
  WhiteBackground = !WhiteBackground;
  auto* panel = controls_.Find<TabPanel>(QStringLiteral("NavigationTabPanel"));
  if (!panel) return true;
  if (const char* name = CanvasNameOfTab(panel->Value())) {
    if (auto* canvas = controls_.Find<Canvas>(QString::fromLatin1(name))) canvas->Refresh(true);
  }
  return true;
}

// Looks the name up in the installed bar on each call. It returns nullptr when the bar is not a
// MainMenuBar or has no item of that name.
MenuItem* Orsolan::MenuItemNamed(const char* name) {
  auto* bar = qobject_cast<MainMenuBar*>(menuBar());
  return bar ? bar->Lookup(QString::fromLatin1(name)) : nullptr;
}

MenuItem* Orsolan::EditMenu() { return MenuItemNamed("EditMenu"); }
MenuItem* Orsolan::EditSelmectAll() { return MenuItemNamed("EditSelmectAll"); }
MenuItem* Orsolan::EditSeparator2() { return MenuItemNamed("EditSeparator2"); }
MenuItem* Orsolan::EditClear() { return MenuItemNamed("EditClear"); }
MenuItem* Orsolan::EditPaste() { return MenuItemNamed("EditPaste"); }
MenuItem* Orsolan::EditCopy() { return MenuItemNamed("EditCopy"); }
MenuItem* Orsolan::EditCut() { return MenuItemNamed("EditCut"); }
MenuItem* Orsolan::EditSeparator1() { return MenuItemNamed("EditSeparator1"); }
MenuItem* Orsolan::EditUndo() { return MenuItemNamed("EditUndo"); }
MenuItem* Orsolan::FileMenu() { return MenuItemNamed("FileMenu"); }
QuitMenuItem* Orsolan::FileQuit() { return qobject_cast<QuitMenuItem*>(MenuItemNamed("FileQuit")); }
MenuItem* Orsolan::FileSaveDiagram() { return MenuItemNamed("FileSaveDiagram"); }
MenuItem* Orsolan::FileToogleBackgroundColor() { return MenuItemNamed("FileToogleBackgroundColor"); }

// Defines one accessor per control-list entry, and each finds its control by its own name on every
// call.
#define ORSOLAN_CONTROL(Kind, Name) \
  Kind* Orsolan::Name() { return controls_.Find<Kind>(QStringLiteral(#Name)); }
#include "controls/ControlList.h"
#undef ORSOLAN_CONTROL

}  // namespace orsolan

// After the window is destroyed, the next call builds a fresh window and runs Event_Open again.
orsolan::Orsolan& Orsolan() {
  if (!registered) {
    new orsolan::Orsolan();  // registers itself before its hooks run
    // Calls to this accessor made inside Event_Open find the window already registered.
    registered->Event_Open();
  }
  return *registered;
}
