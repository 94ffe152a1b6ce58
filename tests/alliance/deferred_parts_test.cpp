#include <set>

#include "core/ui/screen.h"
#include "core/ui/ui_manager.h"
#include "support/game_test.h"

namespace {

// The names of the nodes built so far below a screen.
void built(const engine::Node& node, std::set<std::string>& names) {
  for (const auto& child : node.childrenBuiltSoFar()) {
    names.insert(child.name());
    built(child, names);
  }
}

std::set<std::string> builtBelow(const engine::Node& root) {
  std::set<std::string> names;
  built(root, names);
  return names;
}

class DeferredParts : public GameTest {};

// A player who has not joined an alliance sees only its gate: the hall and every dialog wait to be built until they
// are first reached, and are then built one at a time.
TEST_F(DeferredParts, TheAllianceBuildsOnlyItsGateAtFirst) {
  openScreen("联盟");
  takeToast();
  const auto root = UIManager::instance->已创建页面("联盟");
  const auto names = builtBelow(root);
  EXPECT_TRUE(names.contains("加入联盟UI"));
  for (const auto* waiting : {"联盟UI", "创建联盟面板", "加入联盟面板", "猜拳面板", "紫金之巅面板", "查看对阵页面",
                              "预测冠军列表", "排行榜页面", "战报列表", "退出联盟确认面板", "弹劾盟主确认面板"}) {
    EXPECT_FALSE(names.contains(waiting)) << waiting;
  }
  // Its countdowns build nothing either.
  harness.wait(engine::Seconds(2));
  EXPECT_EQ(builtBelow(root), names);

  finger.tap("创建联盟按钮");
  EXPECT_TRUE(root.child("创建联盟面板").shown());
  const auto now = builtBelow(root);
  EXPECT_TRUE(now.contains("确认创建联盟按钮"));
  EXPECT_FALSE(now.contains("加入联盟面板"));
  finger.tap("退出创建联盟面板");  // routed as it was built
  EXPECT_FALSE(root.child("创建联盟面板").shown());
  EXPECT_TRUE(root.partsWaiting());
}

// The arenas' and the tournament's dialogs wait for the press that shows them.
TEST_F(DeferredParts, TheArenasAndTheTournamentWaitForTheirDialogs) {
  for (const auto& [screen, waiting, press, shown] :
       {std::tuple<std::string, std::vector<std::string>, std::vector<std::string>, std::string>{
            "论剑", {"挑战页面", "奖励详情页面", "商店页面"}, {"查看奖励"}, "奖励详情页面"},
        {"紫禁之巅",
         {"报名页面", "第一天比赛页面", "对阵场次页面", "押注页面", "查看奖励页面", "参拜页面"},
         {"荣耀之巅说明按钮"},
         "荣耀之巅报名说明页面"},
        {"论剑C",
         {"论剑挑战操作面板", "一键论剑说明详情", "其他门派操作面板", "炼丹炉升级奖励页面", "定级成功面板"},
         {"商店tab", "查看炼丹炉奖励按钮"},
         "炼丹炉升级奖励页面"}}) {
    openScreen(screen);
    takeToast();
    const auto root = UIManager::instance->已创建页面(screen);
    const auto names = builtBelow(root);
    for (const auto& part : waiting) EXPECT_FALSE(names.contains(part)) << screen << " " << part;
    for (const auto& name : press) finger.tap(name), takeToast();
    EXPECT_TRUE(root.child(shown).shown()) << screen;
    EXPECT_FALSE(builtBelow(root).contains(waiting.back())) << screen;
    closeScreen(screen);
  }
}

}  // namespace
