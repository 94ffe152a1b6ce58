#include "core/util/math_tools.h"
#include "lists/water_pavilion/star_pavilion_screen.h"
#include "shell/bag/bag_store.h"
#include "support/game_test.h"

namespace {

std::string le(std::int64_t value, int width) {
  std::string hex;
  for (int i = 0; i < width; ++i) hex += fmt::format("{:02x}", (static_cast<std::uint64_t>(value) >> (8 * i)) & 0xff);
  return hex;
}

// Kind, id, count, price, exchanged: manual 1070002 x1 for 40 tokens, exchanged; 25 tokens for nothing; manuals
// 1070014 and 1070000 for 20.
const std::string kSlots =
    std::string("0102000100280001") + "020d001900000000" + "010e000100140000" + "0100000100140000";

class StarPavilion : public GameTest {
 protected:
  std::string shown(const std::string& name) const { return finger.find(name).text; }
};

TEST_F(StarPavilion, ReadsEachSlotAtItsOffset) {
  const auto now = QRTM::数学工具::获取系统时间戳();
  server.reply("0107" + le(now - 3600, 8) + kSlots);
  UIManager::instance->OpenUI("西施水阁");
  finger.settle();
  EXPECT_EQ(shown("T购买次数"), "7/8");
  EXPECT_EQ(shown("T所需元宝"), "175");
  EXPECT_EQ(shown("T水阁刷新倒计时"), "2:0:0");
  EXPECT_EQ(shown("水阁兑换道具name0"), "十八罗汉修内秘诀");
  EXPECT_EQ(shown("兑换按钮1"), "已兑换");
  EXPECT_EQ(shown("水阁兑换道具name1"), "水阁令");
  EXPECT_EQ(shown("水阁兑换道具num1"), "25");
  EXPECT_EQ(shown("水阁兑换道具price2"), "20");

  // A refresh brings the token count first, then the four slots.
  背包config::修改物品数量(西施水阁C::水阁刷新令ID, 2);
  server.reply("01" + le(1, 4) + kSlots.substr(16) + kSlots.substr(0, 16));
  finger.tap("刷新兑换列表");
  EXPECT_EQ(背包config::获取道具数量(西施水阁C::水阁刷新令ID), 1);
  EXPECT_EQ(shown("水阁兑换道具name0"), "水阁令");
  EXPECT_EQ(shown("兑换按钮4"), "已兑换");

  // The eighth box is the last.
  server.reply("01" + le(10, 4));
  finger.tap("水阁匣购买");
  EXPECT_EQ(shown("T所需元宝"), "已售罄");
  const auto sent = server.frames().size();
  finger.tap("水阁匣购买");
  EXPECT_EQ(server.frames().size(), sent);
}

}  // namespace
