/*
 * Feeds the qi store whole and broken page sequences and checks what its getters then show. A
 * count triggers the reading: list pages come first, each naming the index of the next, then
 * locks, then advances, and the old list gives way only when all have arrived. Fragments are read
 * by a separate request with its own end mark.
 */
#include "core/ui/source_registry.h"
#include "qi/qi_store.h"
#include "support/game_test.h"

namespace {

using namespace 真气数据;
using testing::SizeIs;

struct QiReading : GameTest {
  // Qi 1 (green, unworn) and 2 (gold, level 5, in slot 3) on two pages; 1 is locked and 2 advanced twice.
  static constexpr std::array kPages{
      "01 0100 0100000000000000 08 01 2c 07000000",
      "01 0100 0200000000000000 2b 05 03 00000000",
      "01 0200 0100000000000000 01 6300000000000000 01 00000000",
      "01 0100 0200000000000000 02 00000000",
  };

  void serve(std::size_t pages = kPages.size()) {
    for (std::size_t page = 0; page < pages; ++page) server.reply(kPages.at(page));
  }
};

TEST_F(QiReading, TheFirstCountReadsPagesLocksAndAdvances) {
  serve();
  EXPECT_EQ(GameMainData::获取对应数据源数量(7001), 2);
  EXPECT_EQ(GameMainData::获取对应数据源数量(7003), 1);

  const auto frame = [](const char* tail) { return fmt::format("ff{}{}", kAccount, tail); };
  // The second request carries the 7 that ended the first page; a next index of 0 ends the list
  // and moves on to the locks.
  EXPECT_THAT(server.frames(), testing::ElementsAre(frame("190000000000"), frame("190700000000"), frame("710000000000"),
                                                    frame("bd0000000000")));
  // Qi 2 arrived last but comes first, because it is worn.
  const auto& first = *真气列表.at(0);
  EXPECT_EQ(std::tuple(first.唯一ID, first.元ID, first.真气等级, first.装备的阵容位置, first.真气进阶等级),
            std::tuple(2, 43, 5, 3, 2));
  EXPECT_EQ(真气列表.at(1)->锁定状态, 1);
}

TEST_F(QiReading, AnyFailedPageKeepsTheOldListAndTheFlag) {
  真气列表 = {std::make_shared<真气运行Data>(9, 8, 1, 44)};
  // Serves that many good pages and then a refusal, so the failure strikes each of the four
  // requests in turn.
  for (std::size_t pages = 0; pages < kPages.size(); ++pages) {
    laterOccasion();
    serve(pages);
    server.reply("00");
    EXPECT_EQ(获取真气数量(), 1);
    EXPECT_TRUE(根据ID获取真气(9));
    EXPECT_TRUE(需要读取真气列表);
    EXPECT_EQ(takeToast(), "网络波动,请稍后重试!");
  }
}

TEST_F(QiReading, TheFilteredViewFollowsANewRead) {
  真气列表 = {std::make_shared<真气运行Data>(9, 44, 1, 44)};
  设置筛选条件({.双属性筛选 = true});
  serve();
  // Qi 9 passed the filter but goes with the old list; of the new ones only gold qi 2 has two
  // attributes.
  EXPECT_EQ(获取筛选真气数量(), 1);
  EXPECT_EQ(根据序号获取筛选真气(0), 真气列表.at(0));
}

TEST_F(QiReading, FragmentsEndAtANegativeIndexAndSurviveAFailedPage) {
  // Kind 43 has 0x5f, or 95, fragments; kind 44 has none and is not counted.
  server.reply("01 0200 2b00 5f000000 2c00 00000000 ffffffff");
  EXPECT_EQ(获取真气碎片数量(), 1);
  EXPECT_THAT(server.frames(), SizeIs(1));

  // The next index is 1, but no reply is queued for that second page.
  server.reply("01 0100 2d00 01000000 01000000");
  EXPECT_FALSE(向服务器读取真气碎片列表());
  EXPECT_EQ(根据ID获取真气碎片数量(43), 95);
}

}  // namespace
