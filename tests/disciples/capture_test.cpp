#include "core/ui/ui_manager.h"
#include "data/disciple_table.h"
#include "disciples/capture/capture_store.h"
#include "disciples/disciple_store.h"
#include "equipment/gear/equipment_store.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using namespace 抽卡数据;

// Featured 1016 and 1002, 87 draws, the newcomer's gold had, 4 discounts used; pity 37/4, 62/7, 12/2.
constexpr auto kPools = "01f803d007d107ea03d007d1075700010425043e070c02";

// 700 元宝, 50 金叶子, 3 tokens, pity 0/1; the new disciple 2012, a soul of 1015 and the equipment 1005.
const std::string kThreeResults = "01bc02000032000000030000000001030100dc070002f7030001ed03";
// The same, with one result only: a soul of 1015.
const std::string kOneSoul =
    "01bc020000320000000300000000010100"
    "02f703";

// The names of the nodes built so far below one, at any depth.
std::vector<std::string> names(const engine::Node& node) {
  std::vector<std::string> found;
  for (const auto& child : node.childrenBuiltSoFar()) {
    found.push_back(child.name());
    std::ranges::copy(names(child), std::back_inserter(found));
  }
  return found;
}

class Capture : public GameTest {
 protected:
  Capture() {
    背包config::修改物品数量(蓝心, 11);
    GameConfig::弟子成长config["2012"] = {.一级升级经验 = 10};
    server.reply(kPools);
    UIManager::instance->OpenUI("酒楼");
    finger.settle();
  }
};

TEST_F(Capture, ReadsEachPoolsOwnEndOfTheReply) {
  const auto draw = [](卡池 pool, const std::string& end) {
    抽卡返回处理(pool, Reply(engine::fromHex(kOneSoul + end)));
  };
  const auto count = 背包config::获取道具数量;

  draw(卡池::常驻, "00050a0000001e000000");
  EXPECT_EQ(std::tuple(资源管理器::元宝, 资源管理器::金叶子, count(蓝心)), std::tuple(700, 50, 3));
  EXPECT_EQ(std::tuple(常驻保底.S, 常驻保底.A, 常驻新手情况, 常驻十连八折次数), std::tuple(0, 1, 0, 5));
  EXPECT_EQ(std::tuple(count(248), count(247), 怪兽UP保底.S), std::tuple(10, 30, 62));

  draw(卡池::灵兽UP, "0c0000002d000000");
  EXPECT_EQ(std::tuple(count(金心), count(248), count(247), 怪兽UP保底.S, 装备UP保底.S), std::tuple(3, 12, 45, 0, 12));

  draw(卡池::玄兵UP, "");
  EXPECT_EQ(std::tuple(count(248), 装备UP保底.S, 常驻十连八折次数), std::tuple(12, 0, 5));
}

TEST_F(Capture, CreditsADrawOnceEvenWhenItsRevealIsCutShort) {
  const int souls = 新弟子数据C::查询弟子魂魄数量byID(1015);
  新装备数据C::需要重新读取装备list = false;
  server.reply(kThreeResults + "01050a0000001e000000");
  finger.tap("常驻十连按钮");
  EXPECT_EQ(server.frames().back(), fmt::format("67{}090100", kAccount));
  EXPECT_EQ(新弟子数据C::查询弟子魂魄数量byID(1015), souls);

  UIManager::instance->关闭所有UI();
  EXPECT_TRUE(新弟子数据C::根据唯一ID获取弟子(2012));
  EXPECT_TRUE(新装备数据C::需要重新读取装备list);

  server.reply(kPools);
  UIManager::instance->OpenUI("酒楼");
  harness.wait(6s);
  EXPECT_TRUE(finger.findAll("抽卡提示板").empty());
  UIManager::instance->关闭所有UI();
  EXPECT_EQ(新弟子数据C::查询弟子魂魄数量byID(1015), souls + 1);
}

// The screen opens on the standing pool alone: the other pools, the reveal and the dialogs are built as they are
// first reached, the reveal put away before it shows its first draw.
TEST_F(Capture, BuildsWhatItHidesAsItIsFirstReached) {
  const auto root = UIManager::instance->已创建页面("酒楼");
  const auto built = [&](const std::string& name) { return std::ranges::count(names(root), name) > 0; };
  EXPECT_TRUE(built("常驻面板"));
  for (const auto* waiting : {"灵兽活动面板", "玄兵活动面板", "抽卡提示板", "抽卡令不足面板", "怪兽详情常驻"})
    EXPECT_FALSE(built(waiting)) << waiting;

  server.reply(kOneSoul + "01050a0000001e000000");
  finger.tap("常驻探索按钮");
  EXPECT_TRUE(built("抽卡提示板"));
  EXPECT_FALSE(built("灵兽活动面板"));
  EXPECT_FALSE(finger.findAll("单抽结果").empty());
  EXPECT_TRUE(finger.findAll("十连结果").empty());
  finger.tap("关闭抽卡结果按钮");
  EXPECT_TRUE(finger.findAll("抽卡提示板").empty());

  finger.tap("分页1");
  EXPECT_TRUE(root.child("灵兽活动面板").shown());
  EXPECT_FALSE(root.child("常驻面板").shown());
  EXPECT_FALSE(built("玄兵活动面板"));
}

TEST_F(Capture, ADrawBeforeTheLastRevealEndedLosesNothing) {
  const int souls = 新弟子数据C::查询弟子魂魄数量byID(1015);
  for (int draw = 0; draw < 2; ++draw)
    抽卡返回处理(卡池::常驻, Reply(engine::fromHex(kOneSoul + "00050a0000001e000000")));
  抽卡结果加入背包();
  抽卡结果加入背包();
  EXPECT_EQ(新弟子数据C::查询弟子魂魄数量byID(1015), souls + 2);
}

}  // namespace
