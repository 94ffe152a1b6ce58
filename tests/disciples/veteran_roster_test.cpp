// The disciple and lineup stores against the stand-in, which writes its replies with code of its own.
#include "battle/lineup/lineup_store.h"
#include "core/account.h"
#include "core/ui/source_registry.h"
#include "data/disciple_table.h"
#include "disciples/disciple_store.h"
#include "support/game_test.h"
#include "tests/standin/session.h"

namespace {

using namespace 新弟子数据C;

class VeteranRoster : public GameTest {
 protected:
  VeteranRoster() {
    session_.enterAsVeteran();
    当前角色().区服 = standin::openZones;
    relayNext();
  }

 private:
  void relayNext() {
    server.serve([this](int socket) {
      // The successor is registered before this request is answered, so that the next one finds a
      // handler waiting.
      relayNext();
      const auto frame = engine::fromHex(server.frames().back());
      const auto reply = session_.server.answer({{frame.begin(), frame.end()}, session_.version, session_.token});
      sendAll(socket, engine::gzip(engine::toBytes(reply.value())));
    });
  }

  standin::Session session_;
};

void showEveryProperty(const engine::Record& record) {
  // Reading must not throw for any property, whether or not a screen shows it.
  for (const auto& property : record.properties()) EXPECT_NO_THROW(property.read(record)) << property.name;
}

TEST_F(VeteranRoster, LoadsWholeAndEveryRowCanBeShown) {
  ASSERT_TRUE(阵容数据::向服务器读取阵容信息() && 阵容数据::向服务器读取阳七星信息());
  ASSERT_TRUE(阵容数据::向服务器读取阴七星信息() && 阵容数据::获取经验位信息接口());
  ASSERT_TRUE(向服务器读取甲弟子列表() && 向服务器读取乙弟子列表() && 向服务器读取丙弟子列表());
  ASSERT_TRUE(向服务器读取弟子魂魄列表() && 向服务器读取已抽出弟子列表());

  // The last list equals the first three together: 12 + 11 + 8 = 31.
  const std::pair<int, int> lists[] = {{3001, 12}, {3002, 11}, {3003, 8}, {3004, 14}, {3005, 0}, {3006, 0}, {3007, 31}};
  for (const auto& [list, rows] : lists) {
    ASSERT_EQ(GameMainData::获取对应数据源数量(list), rows) << list;
    for (int row = 0; row < rows; ++row) showEveryProperty(*GameMainData::获取单行数据(list, row));
  }
  EXPECT_EQ(get已抽出甲弟子数量(), 12);
  EXPECT_EQ(阵容数据::获取当前上阵人数(), 6);
  EXPECT_GT(阵容数据::阳七星_攻, 0);

  const auto& 首位 = 已拥有弟子(阵容数据::阵容ID数组.front());
  // A copy, while 首位 refers to the stored record. The reads below write into that record and are
  // then compared with the copy.
  const auto 列表中的 = 首位;
  EXPECT_GT(首位.面板攻击, 首位.基础攻);
  const auto 成长 = GameConfig::get弟子基础成长Data(首位.唯一ID);
  // Level 1 has the initial blood, so growth counts from the second level on.
  EXPECT_FLOAT_EQ(首位.基础血, 成长.初始血 + 成长.血成长 * (首位.弟子等级 - 1));

  ASSERT_TRUE(向服务器读取指定弟子基础属性(首位.唯一ID) &&
              向服务器读取指定弟子组基础属性(阵容数据::获取经验位阵容组()));
  ASSERT_TRUE(向服务器读取弟子丹药信息(首位.唯一ID) && 向服务器读取弟子觉醒信息(首位.唯一ID));
  向服务器读取弟子缘分激活情况(首位.唯一ID);
  // Reading the disciple alone or in a group must give the same text for each property as the list
  // did.
  for (const auto& property : 首位.properties())
    EXPECT_EQ(property.read(首位).text(), property.read(列表中的).text()) << property.name;
  EXPECT_EQ(首位.服丹字典.size(), 27);
  EXPECT_THAT(首位.缘分激活, testing::Contains(1));
  EXPECT_EQ(takeToast(), "");
}

}  // namespace
