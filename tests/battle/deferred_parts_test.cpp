// The lineup screens build what they hide at first only when a player first opens it.
#include <string>
#include <vector>

#include "battle/lineup/lineup_store.h"
#include "core/ui/ui_manager.h"
#include "disciples/disciple_store.h"
#include "support/game_test.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Puts one beast into the shared lineup state, opens a screen and asks which of its children exist
// so far. built() tells what has been built and finger.findAll() what is on show, so the tests can
// follow the two separately.
class LineupParts : public GameTest {
 protected:
  // A beast in the first slot, so that the screens fill its record.
  LineupParts() {
    新弟子数据C::乙弟子容器[kBeast] = std::make_shared<弟子newData>(弟子基础属性{.唯一ID = kBeast, .弟子等级 = 12});
    阵容数据::阵容ID数组 = {kBeast, 0, 0, 0, 0, 0, 0};
    // The flags are lowered so that the screens work with the ids set above rather than reading
    // them anew.
    阵容数据::需要重新读取面板数据 = false;
    阵容数据::需要重新读取阳七星数据 = false;
  }
  // Both containers are static and would carry the beast into the next test.
  ~LineupParts() override {
    新弟子数据C::乙弟子容器.clear();
    阵容数据::阵容ID数组 = {};
  }

  // Looks one level down only: a name nested deeper is not listed, so a check that it is missing
  // would pass even if it were built.
  static std::vector<std::string> built(const engine::Node& node) {
    std::vector<std::string> names;
    for (const auto& child : node.childrenBuiltSoFar()) names.push_back(child.name());
    return names;
  }
  static std::vector<std::string> built(const std::string& screen) {
    return built(UIManager::instance->已创建页面(screen));
  }
  void open(const std::string& screen) {
    openScreen(screen);
    // Opening can leave several toasts, and one left over would be taken for a later one.
    while (!takeToast().empty()) {
    }
  }

  static constexpr int kBeast = 1015;
};

TEST_F(LineupParts, TheLineupFillsItsBeastWithoutBuildingWhatLiesOverIt) {
  open("阵容");
  const std::vector<std::string> later{"弟子选择",   "装备选择", "武功列表",      "真气装备列表", "装备详情",
                                       "真气详情",   "筛选面板", "第四武功详情",  "布阵页面",     "阳七星面板",
                                       "阴七星面板", "弟子经脉", "阳七星强化面板"};
  for (const auto& name : later) EXPECT_THAT(built("阵容"), Not(Contains(name)));
  EXPECT_THAT(finger.find("弟子等级").text, HasSubstr("12"));  // the record was filled

  // One tap on a tab must build one panel, so the Yin panel and the chooser are checked again
  // afterwards.
  finger.tap("阳七星tab");
  EXPECT_FALSE(finger.findAll("退出阳七星").empty());
  EXPECT_THAT(built("阵容"), Contains("阳七星面板"));
  EXPECT_THAT(built("阵容"), Not(Contains("阴七星面板")));
  EXPECT_THAT(built("阵容"), Not(Contains("弟子选择")));
}

TEST_F(LineupParts, TheManagerBuildsItsStarTabsChooserDetailAndDialogsAsTheyAreFirstShown) {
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
  // The lineup's buttons leave the screen when the star tab opens and return with their own tab,
  // when the star slots go in turn.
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

  // The beast's detail, and within it what lies over its slot, wait for the detail button.
  finger.tap("详情按钮0");
  // Fetched after the tap, which builds the detail; the loop then looks for parts that wait inside
  // a part already built.
  const auto detail = UIManager::instance->已创建页面("阵容管理C").child("通用弟子详情页面");
  EXPECT_TRUE(detail.shown());
  for (const auto& name : {"装备详情", "武功详情", "令牌列表", "弟子经脉", "真气页面", "装备选择"})
    EXPECT_THAT(built(detail), Not(Contains(name)));
}

}  // namespace
