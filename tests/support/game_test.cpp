#include "support/game_test.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <QImage>

#include <unistd.h>

#include "app/game.h"
#include "core/account.h"
#include "core/net/reading.h"
#include "core/ui/toast.h"
#include "core/ui/ui_manager.h"
#include "engine/calendar.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"

GameTest::GameTest() {
  engine::random() = engine::Random(1);
  engine::calendar::set(engine::DateTime::of(2025, 6, 11, 10));
  当前角色().账号 = "13000000060";
  当前角色().区服 = 1;
  game::buildFirstScene();
}

GameTest::~GameTest() { EXPECT_EQ(takeFaults(), 0) << engine::lastFault(); }

engine::Node GameTest::show(const std::string& qml, std::shared_ptr<engine::Component> own) {
  static int count = 0;
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("dremaunt-{}-{}", getpid(), ++count);
  std::filesystem::create_directory(folder);
  std::ofstream(folder / "Fixture.qml") << "import QtQuick; import Engine; import \"qrc:/kit\";\n" << qml;
  const auto layer = UIManager::instance->获取层级父物体(UI层级::默认);
  const auto node = engine::scene::instantiate(folder / "Fixture", layer, std::move(own));
  std::filesystem::remove_all(folder);
  node.show();
  return node;
}

QImage GameTest::picture() {
  const auto file = fmt::format("{}/dremaunt-picture-{}.png", testing::TempDir(), getpid());
  harness.shot(file);
  QImage shot(QString::fromStdString(file));
  std::remove(file.c_str());
  return shot;
}

std::string GameTest::takeToast() {
  if (!弹窗C::使用中) return {};
  const auto text = 弹窗C::instance->node().text("Text1").get();
  弹窗C::instance->收起();
  return text;
}

void GameTest::laterOccasion() {
  harness.step();
  RereadFlag::newOccasion();
}

int GameTest::takeFaults() { return engine::faultCount() - std::exchange(claimedFaults_, engine::faultCount()); }

void GameTest::openScreen(const std::string& screen) {
  UIManager::instance->OpenUI(screen);
  finger.settle();
}

void GameTest::closeScreen(const std::string& screen) {
  UIManager::instance->已创建页面(screen).hide();
  finger.settle();
}
