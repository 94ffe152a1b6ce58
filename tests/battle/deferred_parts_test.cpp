// The lineup screens build what they hide at first only when a player first opens it.
#include <string>
#include <vector>

#include "core/ui/ui_manager.h"
#include "support/game_test.h"

namespace {

using testing::Contains;
using testing::Not;

class DeferredParts : public GameTest {
 protected:
  std::vector<std::string> built(const std::string& screen) const {
    std::vector<std::string> names;
    for (const auto& node : UIManager::instance->已创建页面(screen).childrenBuiltSoFar()) names.push_back(node.name());
    return names;
  }
};

TEST_F(DeferredParts, TheManagerBuildsItsStarTabsChooserDetailAndDialogsAsTheyAreFirstShown) {
  openScreen("阵容管理C");
  while (!takeToast().empty()) {
  }
  const std::vector<std::string> later{"阳七星面板",   "阴七星面板",     "弟子选择",       "通用弟子详情页面",
                                       "气势说明详情", "阳七星强化面板", "经验位选择面板", "经验位说明详情"};
  for (const auto& name : later) EXPECT_THAT(built("阵容管理C"), Not(Contains(name)));
  EXPECT_TRUE(UIManager::instance->已创建页面("阵容管理C").partsWaiting());

  finger.tap("阳七星tab");
  EXPECT_THAT(built("阵容管理C"), Contains("阳七星面板"));
  EXPECT_THAT(built("阵容管理C"), Not(Contains("阴七星面板")));
  EXPECT_TRUE(finger.findAll("上阵按钮0").empty());
  finger.tap("出战tab");
  EXPECT_FALSE(finger.findAll("上阵按钮0").empty());
  EXPECT_TRUE(finger.findAll("阳七星位0").empty());

  finger.tap("查看气势说明按钮");
  EXPECT_FALSE(finger.findAll("关闭气势说明详情按钮").empty());
  finger.tap("关闭气势说明详情按钮");
  EXPECT_TRUE(finger.findAll("关闭气势说明详情按钮").empty());
  EXPECT_THAT(built("阵容管理C"), Not(Contains("弟子选择")));
  EXPECT_THAT(built("阵容管理C"), Not(Contains("通用弟子详情页面")));
}

}  // namespace
