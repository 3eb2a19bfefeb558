#include "app/OrsolanApp.h"

#include "app/Orsolan.h"
#include "content/BigIdeasWindow.h"
#include "platform/InactiveLook.h"

namespace orsolan {

VersionData OrsolanVersionData() {
  VersionData v;
  v.MajorVersion = 0;
  v.MinorVersion = 1;
  v.BugVersion = 0;
  v.NonReleaseVersion = 0;
  v.StageCode = 3;
  v.ShortVersion = QStringLiteral("0-0");
  v.PackageInfo = QStringLiteral("Explore Earth's vertical atmosphere and what makes clouds");
  v.LongVersion = QStringLiteral("Orsolan 0.1.0");
  return v;
}

OrsolanApp::OrsolanApp(int& argc, char** argv) : QApplication(argc, argv) {
  // The accent colour of every window's controls turns grey while another window is
  // active, where the platform's palette draws both states alike.
  setPalette(WithInactiveLook(palette()));
}

void OrsolanApp::SetVersionData(const VersionData& data) {
  version_ = data;
  setApplicationName(QStringLiteral("Orsolan"));
  setApplicationVersion(QStringLiteral("%1.%2.%3")
                            .arg(data.MajorVersion)
                            .arg(data.MinorVersion)
                            .arg(data.BugVersion));
}

void OrsolanApp::Event_Open() {
  ::Orsolan().show();
  ::BigIdeasWindow().hide();
}

}  // namespace orsolan
