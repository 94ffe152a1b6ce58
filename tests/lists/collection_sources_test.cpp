/*
 * Checks the rows behind the collection and event lists. Some are decoded from a hex reply by
 * load; the pearls and the codex are built from local stores by their own initialising call and
 * then fetched from GameMainData. Cells are read by property name, as a list would bind them.
 */
#include <gmock/gmock.h>

#include "core/ui/source_registry.h"
#include "data/art_table.h"
#include "data/disciple_table.h"
#include "data/minor_tables.h"
#include "disciples/disciple_store.h"
#include "lists/collections/art_fragment_source.h"
#include "lists/collections/codex_sources.h"
#include "lists/collections/pearl_source.h"
#include "lists/events/awakening_offer_source.h"
#include "lists/events/teaching_source.h"
#include "monetisation/offers/awakening_offer.h"
#include "shell/bag/bag_store.h"
#include "support/source_rows.h"

namespace {

using namespace testing;

TEST(CollectionSources, OnlyAGoldenArtNeedsSixFragments) {
  武功Config::武功元数据字典.at(0).品质 = 品质::金色;
  武功Config::武功元数据字典.at(1).品质 = 品质::紫色;
  const auto rows =
      load<武功残章数据>("01 0200  0100 0100 0200 0300 0400 0500 0000  0200 0100 0200 0300 0400 0500 0000");
  EXPECT_EQ(shown(rows.at(0), "残章5数量"), "5");
  EXPECT_TRUE(rows.at(0)->property("抢夺残章开关").flag());
  EXPECT_TRUE(rows.at(0)->property("残章4").flag());
  EXPECT_TRUE(rows.at(1)->合成残章开关());
  EXPECT_FALSE(rows.at(1)->property("残章4").flag());
}

TEST(CollectionSources, AMasterNamesHisWine) {
  GameConfig::高人传授元数据.at(3).所需女儿红 = 17;
  // The id takes eight bytes and goes beyond 32 bits, so it must not be narrowed. 0300 picks entry
  // 3, set above, and 2c 01 is 300 experience.
  const auto row = load<高人传授数据>("01 0100  0700000001000000 0300 2c010000").at(0);
  EXPECT_EQ(row->高人ID, 0x100000007);
  EXPECT_EQ(shown(row, "获得经验值") + shown(row, "T女儿红数量"), "上阵灵兽获得300经验。仙酿17坛");
}

TEST(CollectionSources, TheOfferKeepsItsStartUnlessTheWholeReplyIsRead) {
  const auto rows = load<觉醒特惠数据>("01 0900000000000000 0200  0200 4400  0600 0100");
  EXPECT_EQ(rows.at(0)->物品描述() + shown(rows.at(0), "售价"), "九尾妖狐魂魄*30、九尾妖狐觉醒令*50售价:68元");
  EXPECT_EQ(rows.at(1)->礼包名称() + rows.at(1)->物品描述(), "");
  // The reply names 5 as the start but breaks off inside its first row, so the 9 from the earlier
  // reply stays.
  EXPECT_ANY_THROW(load<觉醒特惠数据>("01 0500000000000000 0100 02"));
  EXPECT_EQ(觉醒特惠D::觉醒特惠开始时间戳, 9);
}

TEST(CollectionSources, EveryPearlIsListedWhateverItsStock) {
  // The bag is filled before the rows are built; the pearl at row 4 is the one held.
  背包config::物品放入背包(169, 3);
  GameMainData::灵珠初始化数据();
  const auto rows = GameMainData::所有行<灵珠数据>();
  ASSERT_THAT(rows, SizeIs(24));
  EXPECT_FALSE(rows.at(3)->合成开关());
  EXPECT_TRUE(rows.at(4)->合成开关());
  EXPECT_EQ(rows.at(4)->现有数量, 3);
}

TEST(CollectionSources, TheCodexNamesOnlyWhatWasObtained) {
  GameMainData::武林谱初始化数据();
  const auto rows = GameMainData::所有行<武林谱弟子数据>();
  for (const auto& row : rows) EXPECT_LE(row->弟子ID, 9102);
  // Set after the rows were built and still seen by them: whether a disciple was obtained is
  // looked up when the cell is read.
  新弟子数据C::已抽出弟子列表 = {std::to_string(rows.at(1)->弟子ID)};
  EXPECT_EQ(shown(rows.at(0), "弟子名字"), "");
  EXPECT_EQ(shown(rows.at(1), "弟子名字"), GameConfig::获取弟子元数据_名字(rows.at(1)->弟子ID));
  EXPECT_TRUE(GameMainData::行<武林谱装备数据>(0)->property("装备未解锁").flag());
  EXPECT_EQ(shown(GameMainData::行<武林谱武功数据>(0), "品质图"), "21");
}

}  // namespace
