// Runs every GoogleTest test inside a QApplication, headless unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/PictureExport.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  // No test may wait for a user: a question about replacing a file that the test does
  // not answer itself fails the test, and the file is replaced.
  orsolan::SetReplaceQuestion([](const QString& fileName) {
    ADD_FAILURE() << "unanswered question about replacing " << fileName.toStdString();
    return true;
  });
  return RUN_ALL_TESTS();
}
