#include "battle/lineup/lineup_store.h"
#include "disciples/disciple_store.h"
#include "qi/teaching/teaching_store.h"
#include "shell/bag/bag_store.h"
#include "support/game_test.h"

namespace {

class Teaching : public GameTest {
 protected:
  Teaching() {
    for (const auto& [id, level] : {std::pair{1015, 10}, {1016, 20}, {1017, 30}, {1018, 40}}) {
      disciples[id] = std::make_shared<弟子newData>(弟子基础属性{.唯一ID = id, .弟子等级 = level});
      新弟子数据C::乙弟子容器[id] = disciples[id];
    }
    阵容数据::经验位功能解锁情况 = 0;
    阵容数据::阵容ID数组 = {1015, 0, 1016, 0, 0, 1017, 1018};
    阵容数据::阳七星ID数组 = {1017};
    阵容数据::需要重新读取面板数据 = false;
    阵容数据::需要重新读取阳七星数据 = false;
  }
  ~Teaching() override {
    新弟子数据C::乙弟子容器.clear();
    阵容数据::阵容ID数组 = {};
    阵容数据::阳七星ID数组 = {};
  }

  static Reply reply(std::string_view hex) { return Reply(engine::fromHex(hex)); }
  int level(int id) { return disciples.at(id)->弟子等级; }
  int exp(int id) { return disciples.at(id)->弟子经验值; }

  std::map<int, std::shared_ptr<弟子newData>> disciples;
};

// Slots 0, 2 and 5 hold disciples, so three records come, in that order; the seventh slot gets none.
TEST_F(Teaching, RecordsFollowTheOccupiedSlotsInOrder) {
  server.reply("01 00");  // The read of the new values of those that rose.
  const auto 结果 = 传授数据::高人传授返回处理(reply("01 e8030000  64000000 0a00  c8000000 1500  2c010000 1f00"), 0);

  ASSERT_TRUE(结果);
  EXPECT_EQ(结果->传授经验, 1000);
  ASSERT_EQ(结果->弟子.size(), 3u);
  EXPECT_EQ(std::tuple(结果->弟子.at(1).格子, 结果->弟子.at(1).弟子ID, 结果->弟子.at(1).旧等级),
            std::tuple(2, 1016, 20));
  EXPECT_EQ(std::tuple(结果->弟子.at(2).格子, 结果->弟子.at(2).新等级), std::tuple(5, 31));
  EXPECT_EQ(std::tuple(level(1015), exp(1015), level(1016), exp(1016), level(1017), exp(1017)),
            std::tuple(10, 100, 21, 200, 31, 300));
  EXPECT_EQ(level(1018), 40);
  EXPECT_TRUE(阵容数据::需要重新读取面板数据);
  EXPECT_TRUE(阵容数据::需要重新读取阳七星数据);  // 1017 stands in the yang seven stars.
  EXPECT_THAT(server.frames(), testing::ElementsAre(fmt::format("ff{}3f02f803f90300", kAccount)));
}

TEST_F(Teaching, NobodyRisingReadsNothingAndRaisesNoFlag) {
  ASSERT_TRUE(传授数据::高人传授返回处理(reply("01 05000000  05000000 0a00  05000000 1400  05000000 1e00"), 0));
  EXPECT_EQ(std::tuple(exp(1015), exp(1017)), std::tuple(5, 5));
  EXPECT_FALSE(阵容数据::需要重新读取面板数据);
  EXPECT_FALSE(阵容数据::需要重新读取阳七星数据);
  EXPECT_TRUE(server.frames().empty());
}

// The master's id in eight bytes, then whether 仙酿 is offered.
TEST_F(Teaching, TheRequestNamesTheMasterAndTheWine) {
  server.reply("00");
  server.reply("00");
  EXPECT_FALSE(传授数据::高人传授接口(0x0102030405060708, true, 2));
  EXPECT_FALSE(传授数据::高人传授接口(7, false, 2));
  EXPECT_THAT(server.frames(), testing::ElementsAre(fmt::format("ff{}0808070605040302010100", kAccount),
                                                    fmt::format("ff{}0807000000000000000000", kAccount)));
}

// The answer carries no count of 仙酿: the jars offered leave the bag with a success, and only then.
TEST_F(Teaching, TheWineOfferedLeavesTheBagWithTheTeaching) {
  背包config::修改物品数量(传授数据::仙酿ID, 3);
  server.reply("01 05000000  05000000 0a00  05000000 1400  05000000 1e00");
  server.reply("01 05000000  05000000 0a00  05000000 1400  05000000 1e00");
  ASSERT_TRUE(传授数据::高人传授接口(7, true, 2));
  EXPECT_EQ(背包config::获取道具数量(传授数据::仙酿ID), 1);
  ASSERT_TRUE(传授数据::高人传授接口(8, false, 1));
  EXPECT_EQ(背包config::获取道具数量(传授数据::仙酿ID), 1);
}

// Two of three records: the disciples and the bag stay as they were.
TEST_F(Teaching, AShortOrRefusedAnswerChangesNobody) {
  背包config::修改物品数量(传授数据::仙酿ID, 3);
  EXPECT_ANY_THROW(传授数据::高人传授返回处理(reply("01 e8030000  64000000 0b00  c8000000 1500"), 2));
  EXPECT_FALSE(传授数据::高人传授返回处理(reply("00"), 2));
  EXPECT_FALSE(传授数据::高人传授返回处理(Reply(), 2));
  EXPECT_EQ(std::tuple(level(1015), exp(1015), level(1016)), std::tuple(10, 0, 20));
  EXPECT_FALSE(阵容数据::需要重新读取面板数据);
  EXPECT_EQ(背包config::获取道具数量(传授数据::仙酿ID), 3);
}

}  // namespace
