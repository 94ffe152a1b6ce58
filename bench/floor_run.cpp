/*
 * Draws one line of text in a bare Qt Quick window and prints, as a line of JSON, the time from
 * the spawning of the process to its first frame, with the memory it then holds. The handler of
 * that first frame ends the process, so the event loop normally never returns.
 */
#include <iostream>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <nlohmann/json.hpp>

#include "bench/runs.h"
#include "bench/window_hand.h"

int bench::floorRun(const RunOptions& options) {
  std::string program = "floor";
  char* arguments[] = {program.data(), nullptr};
  int argumentCount = 1;
  QGuiApplication application(argumentCount, arguments);
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

  QQuickWindow window;
  window.resize(540, 960);
  QQmlEngine qml;
  QQmlComponent line(&qml);
  line.setData(R"(import QtQuick
Text { anchors.centerIn: parent; text: "江湖路远，后会有期"; font.family: "LXGW WenKai"; font.pixelSize: 32 })",
               {});
  auto* text = qobject_cast<QQuickItem*>(line.create());
  if (!text) return 1;
  text->setParentItem(window.contentItem());

  QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
    // The parent reads the same clock just before it spawns this process, so loading the program
    // and Qt counts too.
    const auto sinceSpawn = Clock::now().time_since_epoch() - std::chrono::nanoseconds(options.spawnedAt);
    std::cout << nlohmann::json{{"start", std::chrono::duration<double, std::milli>(sinceSpawn).count()},
                                {"memory", residentMiB()}}
              << std::endl;
    // Nothing is flushed or destroyed on this way out, so the std::endl above is needed.
    std::_Exit(0);
  });
  window.show();
  return QGuiApplication::exec();
}
