#include "engine/application.h"

#include <future>
#include <system_error>

#include <QAudioDevice>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QOpenGLContext>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include "engine/log.h"
#include "engine/private/host.h"
#include "engine/private/picture_manifest.h"
#include "engine/private/stage.h"
#include "engine/private/turns.h"
#include "engine/save.h"
#include "engine/threads.h"

namespace engine {
namespace {

constexpr int kVersionCode = 1;
constexpr auto kFrameInterval = 16ms;

QSize openingSize(const QScreen& screen) {
  const QSizeF room = QSizeF(screen.availableSize()) * 0.92;
  return QSizeF(kCanvas.x, kCanvas.y).scaled(room, Qt::KeepAspectRatio).toSize();
}

}  // namespace

int runWindow(const std::string& title, const std::function<void()>& start, const std::string& dataName) {
  // Everything that changes the scene changes it within a step, so a frame has nothing to wait for once the step is
  // done: without this, Qt holds each frame back by a further 5 ms, to gather changes that will not come.
  if (qEnvironmentVariableIsEmpty("QT_QPA_UPDATE_IDLE_TIME")) qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
  auto program = title;
  char* arguments[] = {program.data(), nullptr};
  int argumentCount = 1;
  const QGuiApplication application(argumentCount, arguments);
  QGuiApplication::setApplicationName(QString::fromStdString(dataName.empty() ? title : dataName));
  // The first frame needs the picture manifests and the list of the system's fonts, and reading each takes several
  // milliseconds: another core reads them while the scene is set up. Without a thread to spare, the first to need
  // them reads them, as before.
  std::future<void> readAhead;
  try {
    readAhead = std::async(std::launch::async, [] {
      pictures::manifest();
      QFontDatabase::families();
    });
  } catch (const std::system_error&) {
  }
  // Probing for OpenGL loads its drivers, which costs the start dearly: not when a renderer has been chosen.
  if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && !QOpenGLContext().create()) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  }

  QObject speakers;
  host = {
      .speakers = QMediaDevices::defaultAudioOutput().isNull() ? nullptr : &speakers,
      .openUrl = [](const std::string& url) { QDesktopServices::openUrl(QString::fromStdString(url)); },
      .quit = [] { QTimer::singleShot(0, &QCoreApplication::quit); },
  };
  save::open(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());

  QQuickWindow window;
  window.setTitle(QString::fromStdString(title));
  window.setMinimumSize({270, 480});
  window.resize(openingSize(*window.screen()));
  Stage stage(window);
  bool started = false;
  takeTurn([&] { started = guarded("start", start); });
  if (!started) return 1;
  window.show();

  QElapsedTimer sinceFrame;
  sinceFrame.start();
  QTimer frames;
  frames.setTimerType(Qt::PreciseTimer);
  frames.callOnTimeout([&] { stage.step(std::chrono::milliseconds(sinceFrame.restart())); });
  frames.start(kFrameInterval);
  const int status = QGuiApplication::exec();
  stopToolThreads();
  return status;
}

void quit() {
  if (host.quit) host.quit();
}

void openUrl(const std::string& url) {
  if (host.openUrl && !url.empty()) host.openUrl(url);
}

std::string deviceId() {
  const auto machine = QSysInfo::machineUniqueId() + QSysInfo::machineHostName().toUtf8();
  return QCryptographicHash::hash("game device " + machine, QCryptographicHash::Sha256).toHex().left(32).toStdString();
}

int versionCode() { return kVersionCode; }

}  // namespace engine
