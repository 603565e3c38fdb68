// The baseline of the whole-process benches: a window showing the client's
// stage, in the game's look, with nothing on it. It prints "first-frame" once its first frame is
// painted and exits then, or with --idle stays up until it is ended.
#include "art/ArtLook.h"
#include "platform/Stage.h"

#include <QApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const bool idle = QCoreApplication::arguments().contains("--idle");
  platform::Stage stage(QSize(1334, 750), &art::look());
  stage.setFrameObserver([&stage, idle](const QRegion&, qint64) {
    std::fputs("first-frame\n", stdout);
    std::fflush(stdout);
    stage.setFrameObserver({});
    if (!idle) QCoreApplication::exit(0);
  });
  stage.show();
  return app.exec();
}
