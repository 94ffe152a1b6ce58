/*
 * Checks the bag's global list of rows: merging a server read into it, adding and consuming,
 * sorting into categories, and looking up refining materials. Every test starts from an empty
 * list, because the rows outlive a single test.
 */
#include "shell/bag/bag_store.h"

#include <gmock/gmock.h>

#include "data/item_table.h"

using namespace 背包config;
using testing::ElementsAre;

namespace {

std::vector<int> ids(const std::vector<背包运行data>& rows) {
  std::vector<int> result;
  for (const auto& row : rows) result.push_back(row.ID);
  return result;
}

class Bag : public testing::Test {
  void SetUp() override { 背包列表.clear(); }
};

}  // namespace

TEST_F(Bag, AReadMergesIntoWhatIsHeld) {
  修改物品数量(4, 9);
  修改物品数量(5, 2);
  修改物品数量(6, 1);
  // After the status comes a 32-bit row count, then a 16-bit id and a 32-bit amount for each row.
  // The last id is 7 + 0x01 * 256 = 263. Item 6 is not in the reply and stays.
  EXPECT_TRUE(背包道具列表返回处理(Reply({1, 3,    0, 0, 0,     //
                                          4, 0,    0, 0, 0, 0,  // A count of 0 is skipped.
                                          5, 0,    7, 0, 0, 0,  //
                                          7, 0x01, 0, 1, 0, 0})));
  EXPECT_THAT(ids(背包列表), ElementsAre(4, 5, 6, 263));
  EXPECT_EQ(获取道具数量(4), 9);
  EXPECT_EQ(获取道具数量(5), 7);
  EXPECT_EQ(获取道具数量(263), 256);

  // Two rows are announced and one is sent. The row that did arrive would set item 5 to 1, so the
  // 7 below shows that nothing was merged.
  EXPECT_ANY_THROW(背包道具列表返回处理(Reply({1, 2, 0, 0, 0, 5, 0, 1, 0, 0, 0})));
  EXPECT_EQ(获取道具数量(5), 7);
}

TEST_F(Bag, NoRowEverHoldsLessThanOne) {
  物品放入背包(4, 0);
  物品放入背包(4, -3);
  修改物品数量(4, 0);
  消耗物品(4, -1);
  EXPECT_TRUE(背包列表.empty());

  物品放入背包(4, 2);
  物品放入背包(5, 1);
  消耗物品(4, 0);
  EXPECT_EQ(获取道具数量(4), 2);
  消耗物品(4, 2);
  EXPECT_THAT(ids(背包列表), ElementsAre(5));
  // Consuming the last piece removed the row, so item 4 comes back at the end and not in its old
  // place.
  物品放入背包(4, 1);
  EXPECT_THAT(ids(背包列表), ElementsAre(5, 4));
}

TEST_F(Bag, CategoriesKeepBagOrderBehindTheTwoStarterPacks) {
  for (const int id : {4, 18, 32, 5, 17, 1001}) 物品放入背包(id, 1);
  // 17 and 18 lead in this order although 18 was added first. 1001 belongs to neither list.
  EXPECT_THAT(ids(普通道具列表()), ElementsAre(17, 18, 4, 5));
  EXPECT_THAT(ids(材料道具列表()), ElementsAre(32));
  EXPECT_EQ(根据序号获取背包普通道具(4).num, 0);

  EXPECT_EQ(通过id获取道具(4).property("道具图品质").text(), "34");
  EXPECT_EQ(通过id获取道具(4).property("道具数量").text(), "数量：1");
  EXPECT_TRUE(背包运行data(27, 1).使用按钮开关());
  EXPECT_FALSE(背包运行data(32, 1).使用按钮开关());
}

TEST_F(Bag, EachKindOfEquipmentHasItsThreeMaterials) {
  物品放入背包(36, 5);
  const auto 材料 = 返回精炼材料(装备类型::衣服);
  EXPECT_EQ(材料.材料1num, 0);
  EXPECT_EQ(材料.材料2num, 5);
  EXPECT_EQ(材料.材料3名字, GameConfig::get道具元Data(37).名字);
  EXPECT_EQ(返回精炼材料(static_cast<装备类型>(3)).材料1名字, "");
}
