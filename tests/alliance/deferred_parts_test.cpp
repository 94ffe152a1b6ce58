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

}  // namespace
