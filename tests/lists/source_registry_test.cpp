/*
 * Checks the loads after login, letters and then tasks, where a refused step ends the sequence,
 * and the lookup of list numbers without rows.
 */
#include "core/ui/source_registry.h"

#include "support/game_test.h"

namespace {

using SourceRegistry = GameTest;

TEST_F(SourceRegistry, TheLoadsAfterLoginStopAtTheFirstFailure) {
  const auto letters = fmt::format("ff{}2900", kAccount), tasks = fmt::format("ff{}2b00", kAccount);
  server.reply("00");
  EXPECT_FALSE(GameMainData::登录后加载的数据());

  server.reply("010000");
  server.reply("00");
  EXPECT_FALSE(GameMainData::登录后加载的数据());

  server.reply("010000");
  // Behind zero tasks the reply still needs its 20-byte tail: five bytes of points and fifteen
  // chest flags.
  server.reply("010000" + std::string(40, '0'));
  EXPECT_TRUE(GameMainData::登录后加载的数据());
  EXPECT_THAT(server.frames(), testing::ElementsAre(letters, letters, tasks, letters, tasks));
}

TEST_F(SourceRegistry, ANumberThatNamesNoListHasNoRows) {
  for (const int number : {2008, 8007, 7701}) {
    EXPECT_EQ(GameMainData::获取对应数据源数量(number), 0);
    EXPECT_EQ(GameMainData::获取单行数据(number, 0), nullptr);
  }
}

}  // namespace
