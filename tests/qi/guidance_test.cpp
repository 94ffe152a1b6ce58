/*
 * Covers the guidance experience and the two requests that spend it on a disciple. A raise goes
 * from the server's reply into the shared experience, the disciple and the flag that has the
 * lineup panel read again, then asks for the disciple's new base values. A refused, empty or cut
 * reply must leave all of these alone.
 */
#include "battle/lineup/lineup_store.h"
#include "disciples/disciple_store.h"
#include "qi/guidance/guidance_store.h"
#include "support/game_test.h"

namespace {

class Guidance : public GameTest {
 protected:
  Guidance() {
    disciple = std::make_shared<弟子newData>(弟子基础属性{.唯一ID = 1015, .弟子等级 = 39, .弟子经验值 = 7});
    新弟子数据C::甲弟子容器[1015] = disciple;
    指点数据::指点经验值 = 500;
    阵容数据::需要重新读取面板数据 = false;
  }
  // The container is shared by the whole program, so the disciple must not outlive the test in it.
  ~Guidance() override { 新弟子数据C::甲弟子容器.clear(); }

  std::shared_ptr<弟子newData> disciple;
};

TEST_F(Guidance, ReadsTheExperienceAndKeepsItOnAFailure) {
  server.reply("01 40e2010000000000");
  EXPECT_TRUE(指点数据::向服务器读取指点信息());
  EXPECT_EQ(指点数据::指点经验值, 123456);
  EXPECT_THAT(server.frames(), testing::ElementsAre(fmt::format("ff{}0400", kAccount)));

  server.reply("00");
  EXPECT_FALSE(指点数据::向服务器读取指点信息());
  EXPECT_EQ(指点数据::指点经验值, 123456);
}

// Both raises answer alike: the experience left, then the disciple's level and experience within it.
TEST_F(Guidance, ARaiseWritesTheDiscipleAndReadsItsValuesAgain) {
  std::size_t sent = 0;
  for (const auto& [sub, raise] : {std::pair{5, &指点数据::提升一级接口}, {6, &指点数据::提升五级接口}}) {
    // In order: 0x012c is 300 experience left, 0x28 is level 40, and 0x0a is 10 experience within
    // that level.
    server.reply("01 2c01000000000000 2800 0a000000");
    server.reply("01 00");  // the base values
    EXPECT_TRUE(raise(1015));
    EXPECT_EQ(std::tuple(指点数据::指点经验值, disciple->弟子等级, disciple->弟子经验值), std::tuple(300, 40, 10));
    EXPECT_TRUE(阵容数据::需要重新读取面板数据);
    EXPECT_EQ(server.frames().at(sent), fmt::format("ff{}{:02x}f70300", kAccount, sub));
    EXPECT_EQ(server.frames().at(sent + 1), fmt::format("ff{}3f01f70300", kAccount));
    sent += 2;
    // Flag and level go back, so the second raise has to set them itself.
    阵容数据::需要重新读取面板数据 = false;
    disciple->弟子等级 = 39;
  }
}

TEST_F(Guidance, AShortOrRefusedRaiseChangesNothing) {
  EXPECT_ANY_THROW(指点数据::提升一级返回处理(1015, Reply(engine::fromHex("01 2c01000000000000 2800 0a00"))));
  EXPECT_FALSE(指点数据::提升一级返回处理(1015, Reply(engine::fromHex("00"))));
  EXPECT_FALSE(指点数据::提升五级返回处理(1015, Reply()));
  EXPECT_EQ(std::tuple(指点数据::指点经验值, disciple->弟子等级, disciple->弟子经验值), std::tuple(500, 39, 7));
  EXPECT_FALSE(阵容数据::需要重新读取面板数据);
  EXPECT_TRUE(server.frames().empty());
}

}  // namespace
