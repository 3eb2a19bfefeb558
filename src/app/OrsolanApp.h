#pragma once
// The application object: version data and the menu bar it shares with the main window.
#include <QApplication>
#include <QString>

#include "model/Numeric.h"

namespace orsolan {

class MainMenuBar;

struct VersionData {
  Integer MajorVersion = 0;
  Integer MinorVersion = 0;
  Integer BugVersion = 0;
  Integer NonReleaseVersion = 0;
  Integer StageCode = 0;
  QString ShortVersion;
  QString PackageInfo;
  QString LongVersion;
};

// The program's own version data.
VersionData OrsolanVersionData();

class OrsolanApp : public QApplication {
  Q_OBJECT
 public:
  OrsolanApp(int& argc, char** argv);

  void Constructor() {}
  void SetVersionData(const VersionData& data);  // all fields in one call
  const VersionData& Version() const { return version_; }
  QString Description() const { return version_.PackageInfo; }

  MainMenuBar* MenuBar = nullptr;

  // Fired once at start: shows the main window and keeps Big Ideas hidden.
  void Event_Open();

 private:
  VersionData version_;
};

}  // namespace orsolan
