/*
 * Checks the older manuals, which are numbered locally, and the screens that compose, advance and
 * exchange manuals. Tests fill the stores, queue server replies, press a button or notify a row,
 * then compare toasts, frames and stores. Local refusals send nothing, so their checks come before
 * a reply is queued.
 */
#include "battle/lineup/slot_requests.h"
#include "equipment/manuals/manual_store.h"
#include "equipment/manuals/older_manual_screens.h"
#include "shell/bag/bag_store.h"
#include "support/game_test.h"

namespace {

using namespace 秘诀管理器;
using testing::ElementsAre;

class ManualScreens : public GameTest {
 protected:
  static UI基类& open(const std::string& name) {
    UIManager::instance->OpenUI(name);
    return UIManager::instance->已创建页面(name).get<UI基类>();
  }
  static void press(UI基类& screen, const std::string& name) { screen.点击按钮(screen.button(name)); }
  static std::string frame(const std::string& command, const std::string& rest) {
    return command + std::string(kAccount) + rest;
  }
};

TEST_F(ManualScreens, OlderManualsAreNumberedHereAndWordedFromTheTable) {
  EXPECT_EQ(秘诀Config::Get秘诀data(1070005).id, -1);
  // Local ids count up from 1: the two copies get 1 and 2, and the next manual gets 3.
  add一定数量武功秘诀(1070000, 2);
  add武功秘诀(1070003);
  EXPECT_EQ(根据唯一ID获得一个秘诀data(2)->T效果加成(), "效果:增加攻击力11%");
  EXPECT_EQ(根据唯一ID获得一个秘诀data(3)->T效果加成(), "效果:增加暴击伤害100");

  武功运行Data art;
  art.唯一ID = 77;
  // 404 belongs to no owned manual; the lookups must pass over it, and taking out manual 3 must
  // leave it in place.
  art.秘诀唯一ID = {-1, 404, -1};
  server.reply("01");
  // Index 2 is the slot and 3 the manual's unique id, so the slots become -1, 404, 3.
  阵容请求::向服务器发送装武功秘诀(art, 2, 3);
  EXPECT_EQ(根据唯一ID获得一个秘诀data(3)->装备武功唯一ID, 77);
  EXPECT_TRUE(判断武功的秘诀唯一ID是否包含(art, 1070003));
  EXPECT_FALSE(判断武功的秘诀唯一ID是否包含(art, 1070000));
  回收武功秘诀(3, art);
  EXPECT_THAT(art.秘诀唯一ID, ElementsAre(-1, 404, -1));
}

TEST_F(ManualScreens, TenPagesComposeAManual) {
  add秘诀残页(1070000, 9);
  open("秘诀合成");
  notify("秘诀合成按钮", 0);
  EXPECT_EQ(takeToast(), "所需残页不足");

  add秘诀残页(1070000, 1);
  EXPECT_THAT(转化武功秘诀残本().at(0).字段, ElementsAre("十八罗汉修攻秘诀", "10/10", "合成"));
  server.reply("00");
  notify("秘诀合成按钮", 0);
  EXPECT_EQ(takeToast(), "合成失败!");
  EXPECT_TRUE(武功秘诀List.empty());

  // The pages left come from the reply, so 2 remain rather than 10 - 10 = 0.
  server.reply("01 02000000");
  notify("秘诀合成按钮", 0);
  // 1070000 is 0x1053b0, and the frame carries only its low two bytes, b0 53.
  EXPECT_EQ(server.frames().back(), frame("8e", "b05300"));
  EXPECT_EQ(Get残本数量(1070000), 2);
  EXPECT_EQ(通过秘诀唯一ID返回秘诀id(1), 1070000);
}

TEST_F(ManualScreens, AdvancingNeedsMaterialsAndTheArtList) {
  add武功秘诀(1070000);
  open("秘诀").设置列表选中唯一ID(1);
  // Opening the screen reads both materials: 29 of the first, one short of the 30 needed, and 1000
  // of the second.
  server.reply("01 1d000000 e8030000");
  auto& screen = open("秘诀进阶");
  press(screen, "进阶按钮");
  EXPECT_EQ(takeToast(), "剩余材料不足");

  背包config::修改物品数量(武穆残卷id, 30);
  EXPECT_NO_THROW(背包config::材料道具列表());
  press(screen, "进阶按钮");
  EXPECT_EQ(takeToast(), "请先选择仙法");
  // Only the read on opening has been sent, so neither refusal reached the server.
  EXPECT_THAT(server.frames(), ElementsAre(frame("65", "00")));

  open("武功").node().descendant("武功列表页").get<UI基类>().设置列表选中唯一ID(2);
  open("秘诀进阶");
  // Queued after the reopening, so that the press gets it: level 3, then 0 and 40 of the materials
  // left. The second level text shows the one after it, +4.
  server.reply("01 0300 00000000 28000000");
  press(screen, "进阶按钮");
  EXPECT_EQ(server.frames().back(), frame("8e", "0200000000"));
  EXPECT_EQ(screen.text("进阶等级2").get(), "+4");
  EXPECT_EQ(screen.text("拥有武穆残卷").get(), "武穆残卷:0");
  EXPECT_EQ(screen.text("拥有水阁令").get(), "水阁令:40");
}

TEST_F(ManualScreens, ABatchHoldsWhatItsCountByteCanSay) {
  for (int id = 1; id <= 256; ++id) {
    const auto manual = 秘诀数据C::拥有秘诀List.emplace_back(std::make_shared<拥有秘诀Data>());
    manual->唯一ID = id;
    manual->武功ID = 1;
  }
  auto& screen = open("秘诀兑换");
  press(screen, "切换模式");
  // The count travels in one byte, so the 256th row is refused and 255 stay chosen.
  for (int row = 0; row < 256; ++row) screen.操作数据源单行(row, 0);
  EXPECT_EQ(takeToast(), "一次最多分解255本秘诀");

  server.reply("00");
  press(screen, "BTN确定兑换");
  EXPECT_THAT(server.frames().back(), testing::StartsWith(frame("ff", "70ff0100000000000000")));
  // The frame ends with id 255, which shows that 256 was left out.
  EXPECT_THAT(server.frames().back(), testing::EndsWith("ff00000000000000"));
}

}  // namespace
