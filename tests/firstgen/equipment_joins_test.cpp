// What the older disciples, drops and lineup take from the equipment manager.
#include "core/ui/ui_manager.h"
#include "core/util/notifications.h"
#include "firstgen/disciples/fates.h"
#include "firstgen/disciples/local_disciple_store.h"
#include "firstgen/disciples/old_rules.h"
#include "firstgen/disciples/old_store.h"
#include "firstgen/drops/obtained_items.h"
#include "firstgen/equipment/equipment_manager.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

class EquipmentJoins : public GameTest {
 protected:
  EquipmentJoins() {
    装备管理器::清空();
    弟子Model::弟子List.clear();
    缘分Model::dic阵容缘分.clear();
  }
  ~EquipmentJoins() override {
    装备管理器::清空();
    弟子Model::弟子List.clear();
    缘分Model::dic阵容缘分.clear();
  }

  static 弟子Ptr 拥有(int id) {
    弟子Model::add弟子(id);
    return 弟子Model::弟子List.back();
  }
  std::string seen(const std::string& name) const { return finger.find(name).text; }
};

TEST_F(EquipmentJoins, WornItemsAddToTheDisciplesTotals) {
  const auto d = 拥有(1000);
  d->Atk总 = 100;
  d->Def总 = 10;
  装备管理器::add装备(1020000);  // 1: attack 50, at level 3 56
  装备管理器::add装备(1030000);  // 2: defence 50
  装备管理器::拥有装备List[0]->等级 = 3;
  装备管理器::拥有装备List[0]->精炼等级 = 1;  // Below level 10 a refine level adds nothing.
  弟子Model::根据装备唯一ID装备弟子(1, 1000);
  弟子Model::根据装备唯一ID装备弟子(2, 1000);
  // The manager says which slot an item fills.
  EXPECT_EQ(std::tuple(d->武器唯一ID, d->衣服唯一ID, d->饰品唯一ID), std::tuple(1, 2, -1));
  EXPECT_FLOAT_EQ(弟子Model::计算弟子攻击力(1000), 156);
  EXPECT_FLOAT_EQ(弟子Model::计算弟子防御(1000), 60);
  装备管理器::拥有装备List[0]->等级 = 10;
  EXPECT_FLOAT_EQ(弟子Model::计算弟子攻击力(1000), 100 + 77 + 20);
  EXPECT_FLOAT_EQ(弟子Model::计算弟子防御(1000), 10 + 50 + 20);  // The refine value goes into every stat.

  // The local store's panel values: defence takes the items' levelled value only.
  弟子运行Data r;
  r.基础攻 = 10;
  r.基础防 = 10;
  r.武器唯一ID = 1;
  r.衣服唯一ID = 2;
  EXPECT_EQ(r.面板攻击(), 10 + 97);
  EXPECT_EQ(r.面板防御(), 10 + 50);
  EXPECT_EQ(r.面板血量(), 20);  // The needle's refine value.
}

TEST_F(EquipmentJoins, AnEquipmentFateIsOnWhileItsItemIsWorn) {
  拥有(1000);
  缘分Model::add缘分(1000, {20002});
  装备管理器::add装备(1020000);
  缘分Model::装备判断缘分是否解锁(1000, 缘分解锁类型::装备);
  EXPECT_FALSE(缘分Model::返回是否满足缘分(1000, 20002));
  装备管理器::根据弟子id穿戴当前装备唯一ID(1, 1000);
  缘分Model::装备判断缘分是否解锁(1000, 缘分解锁类型::装备);
  EXPECT_TRUE(缘分Model::返回是否满足缘分(1000, 20002));
}

TEST_F(EquipmentJoins, ObtainedItemsCreditEquipmentButNotBagItems) {
  获得道具Model::add奖励添加到数据(1030001, 2, 通用奖励类型::衣服);
  获得道具Model::add奖励添加到数据(1060001, 5, 通用奖励类型::包裹道具);
  ASSERT_EQ(装备管理器::获得拥有装备数量(), 2);
  EXPECT_EQ(装备管理器::拥有装备List[1]->名字, "大漠披风1");
}

// The lineup's detail page puts an item on, taking it off whoever wore it.
TEST_F(EquipmentJoins, TheLineupDetailMovesAnItemBetweenDisciples) {
  const auto a = 拥有(1000), b = 拥有(1001);
  a->缘分id = {20002};
  缘分Model::add缘分(1000, {20002});
  缘分Model::add缘分(1001, {20002});
  装备管理器::add装备(1030000);
  装备管理器::add装备(1020000);
  装备管理器::add装备(1020001);

  UIManager::instance->OpenUI("阵容弟子详情UI", "1000");
  finger.settle();
  EXPECT_EQ(seen("BTN_武器"), "武器(未装备)");
  const std::string 攻前 = seen("TEXT_攻");
  finger.tap("BTN_武器");
  finger.tap("BTN_选择装备确定");
  EXPECT_EQ(takeToast(), "请选择装备");
  // Only weapons are offered, by their rows' order.
  EXPECT_EQ(seen("VSCR_装备选择/item0/name0"), "绣花针");
  EXPECT_TRUE(finger.findAll("VSCR_装备选择/item2").empty());
  finger.tap("VSCR_装备选择/item0/点击0");
  EXPECT_TRUE(装备管理器::根据唯一ID获取装备(2)->阵容弟子详情装备选择是否点击);
  finger.tap("BTN_选择装备确定");
  EXPECT_EQ(seen("BTN_武器"), "绣花针");
  // The needle's 50, and its fate's 26 % of the disciple's own attack.
  EXPECT_EQ(std::stoi(seen("TEXT_攻")), static_cast<int>(std::ceil(0 + a->Atk总 + 50 + a->Atk总 * 0.26f)));
  EXPECT_GT(std::stoi(seen("TEXT_攻")), std::stoi(攻前) + 50);
  EXPECT_TRUE(缘分Model::返回是否满足缘分(1000, 20002));
  EXPECT_EQ(装备管理器::根据唯一ID获取装备(2)->装备弟子id, 1000);

  // Another needle in its place frees the first.
  finger.tap("BTN_武器");
  finger.tap("VSCR_装备选择/item1/点击0");
  finger.tap("BTN_选择装备确定");
  EXPECT_EQ(seen("BTN_武器"), "绣花针1");
  EXPECT_EQ(装备管理器::根据唯一ID获取装备(2)->装备弟子id, -1);
  EXPECT_FALSE(缘分Model::返回是否满足缘分(1000, 20002));

  // The other disciple takes it away.
  UIManager::instance->OpenUI("阵容弟子详情UI", "1001");
  finger.settle();
  finger.tap("BTN_武器");
  finger.tap("VSCR_装备选择/item1/点击0");
  finger.tap("BTN_选择装备确定");
  EXPECT_EQ(std::tuple(a->武器唯一ID, b->武器唯一ID), std::tuple(-1, 3));
  EXPECT_EQ(装备管理器::根据唯一ID获取装备(3)->装备弟子id, 1001);
}

// A disciple recruited from its souls carries no fates on its own record; the detail shows those the lineup
// registered, and lights the needle's once it is worn.
TEST_F(EquipmentJoins, TheLineupDetailShowsTheRegisteredFatesOfARecruit) {
  const auto d = 拥有(1000);
  d->缘分id.clear();
  缘分Model::add缘分(1000, 弟子Model::get弟子Data(1000)->缘分id);
  装备管理器::add装备(1020000);
  UIManager::instance->OpenUI("阵容弟子详情UI", "1000");
  finger.settle();
  const auto 亮度 = [&] { return finger.find("缘分3").node.text().color().a; };
  ASSERT_EQ(seen("缘分3"), "杀气滔天");
  EXPECT_EQ(seen("缘分1"), "苦情身世");
  EXPECT_LT(亮度(), 1);
  finger.tap("BTN_武器");
  finger.tap("VSCR_装备选择/item0/点击0");
  finger.tap("BTN_选择装备确定");
  EXPECT_EQ(亮度(), 1);
  EXPECT_LT(finger.find("缘分4").node.text().color().a, 1);
}

TEST_F(EquipmentJoins, TheNewerEquipmentListStrengthensAnOlderItemForSilver) {
  装备管理器::add装备(1020000);
  装备管理器::拥有装备List[0]->等级 = 4;
  UIManager::instance->OpenUI("装备");
  finger.settle();
  资源管理器::等级 = 1;
  资源管理器::银两 = 399;
  notify("打造", 0);
  EXPECT_EQ(takeToast(), "碧玉不够,无法锤炼装备");
  资源管理器::银两 = 400;
  notify("打造", 0);  // Level 4 is four times the sect's level: still allowed.
  const std::map<std::string, int> 升级{{"锤炼成功", 5}, {"暴击锤炼", 6}, {"超暴击锤炼", 7}};
  const auto 提示 = takeToast();
  ASSERT_TRUE(升级.contains(提示)) << 提示;
  const int 等级 = 装备管理器::拥有装备List[0]->等级;
  EXPECT_EQ(等级, 升级.at(提示));
  EXPECT_EQ(资源管理器::银两, 0);
  资源管理器::银两 = 100000;
  notify("打造", 0);
  EXPECT_EQ(takeToast(), "装备等级已经大于门派等级的4倍");
  EXPECT_EQ(资源管理器::银两, 100000);
  notify("打造", 1);
  notify("打造", -1);
  EXPECT_EQ(装备管理器::拥有装备List[0]->等级, 等级);
  EXPECT_EQ(资源管理器::银两, 100000);
}

}  // namespace
