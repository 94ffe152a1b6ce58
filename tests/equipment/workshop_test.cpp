/*
 * Presses the buttons of the smelting, recasting, restoring and advancing screens and checks the
 * hex frame sent and what the reply leaves in the stores. A test fills 拥有装备List with own, picks a
 * row on the equipment list and opens a workshop on it. server.reply must come before the press
 * that uses it, because that press both sends the frame and reads the answer. Replies cut short
 * have to throw.
 */
#include "core/ui/screen.h"
#include "equipment/gear/equipment_store.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using namespace 新装备数据C;

struct Workshop : GameTest {
  // Uncultivated copies of one kind, numbered from 1.
  static void own(int copies) {
    GameConfig::添加装备数值配置项("3000", 10, 1);
    for (int id = 1; id <= copies; ++id) {
      const auto piece = 拥有装备List.emplace_back(std::make_shared<装备newData>());
      piece->Id = 3000;
      piece->唯一ID = id;
      piece->等级 = 1;
    }
  }

  // Opens a workshop on the first piece of the equipment list.
  static UI基类& workshop(const std::string& name, int row = 0) {
    UIManager::instance->OpenUI("装备");
    // The row has to be picked before the workshop opens: that page is opened by name alone and
    // works on this choice.
    UIManager::instance->已创建页面("装备").get<UI基类>().操作数据源单行(row, 0);
    UIManager::instance->OpenUI(name);
    return UIManager::instance->已创建页面(name).get<UI基类>();
  }
  static void press(UI基类& screen, const std::string& name) { screen.点击按钮(screen.button(name)); }
  // Spaces in the hex are for the reader.
  static std::string frame(std::string_view command, std::string rest) {
    std::erase(rest, ' ');
    return fmt::format("{}{}{}", command, kAccount, rest);
  }
};

TEST_F(Workshop, ASmeltedBatchHoldsNoMoreThanItsCountByte) {
  own(256);
  UIManager::instance->OpenUI("装备熔炼");
  auto& screen = UIManager::instance->已创建页面("装备熔炼").get<UI基类>();
  screen.点击按钮(screen.button("切换模式"));

  for (int row = 0; row < 256; ++row) screen.操作数据源单行(row, 0);
  EXPECT_EQ(takeToast(), "一次最多熔炼255件装备!");

  server.reply("00");
  screen.点击按钮(screen.button("BTN确定熔炼"));
  EXPECT_THAT(server.frames().back(), testing::StartsWith(fmt::format("dd{}ff0100000000000000", kAccount)));
  // Two hex digits a byte: 11 bytes up to and including the count, then 8 for each of the 255 ids,
  // 4102 digits in all.
  EXPECT_EQ(server.frames().back().size(), 2u * (11 + 8 * 255));
}

TEST_F(Workshop, ARecastStoresTheStagesTheMaterialsAndTheAffixesWhereTheReplyPutsThem) {
  own(1);
  auto& piece = *拥有装备List.front();
  背包config::修改物品数量(41, 1);
  auto& screen = workshop("装备重铸");
  press(screen, "炼形按钮");

  // The stages 10, 5 and 3 are already readable here, yet 炼形值 must stay 0: nothing is stored
  // before the reply has been read whole.
  server.reply("01 0a0503 00000000");  // Cut short in the material counts.
  EXPECT_ANY_THROW(press(screen, "炼形重铸按钮"));
  EXPECT_EQ(piece.炼形值, 0);
  EXPECT_EQ(背包config::获取道具数量(41), 1);

  // After the success byte come three stages, three little-endian totals of four bytes for items
  // 41 to 43, and three pairs of affix and quality. The totals replace what was held, so item 41
  // goes from 1 to 0, and the pair 0000 leaves the second slot without a refresh button.
  server.reply("01 0a0503 00000000 02000000 03000000 0102 0000 0603");
  press(screen, "炼形重铸按钮");
  EXPECT_EQ(server.frames().back(), frame("b8", "0100000000000000 00 00"));
  EXPECT_EQ(std::tuple(piece.炼形值, piece.锻意值, piece.淬精值), std::tuple(10, 5, 3));
  EXPECT_EQ(std::tuple(背包config::获取道具数量(41), 背包config::获取道具数量(42), 背包config::获取道具数量(43)),
            std::tuple(0, 2, 3));
  EXPECT_EQ(screen.text("T词条1").get(), "<color=#2276F4>暴击增加500</color>");
  EXPECT_FALSE(screen.button("刷新2").shown());
  EXPECT_EQ(screen.text("T词条3").get(), "<color=#660099>破招增加1000</color>");
  EXPECT_EQ(screen.text("T淬精金").get(), "3");
  EXPECT_TRUE(screen.button("炼形重铸按钮").shown());  // The reply keeps the stage chosen.

  press(screen, "刷新1");
  press(screen, "确认刷新词条");
  EXPECT_EQ(takeToast(), "炼形铁数量不足!");
  // The third slot costs 2 of item 43, and 3 are held. A refusal keeps the panel open for another
  // try.
  press(screen, "刷新3");
  EXPECT_EQ(screen.text("T刷新文字").get(), "确认消耗2个淬精金获得新的词条3吗？");
  server.reply("00");
  press(screen, "确认刷新词条");
  EXPECT_EQ(takeToast(), "网络波动,洗练词条未成功,请稍后重试!");
  EXPECT_TRUE(screen.panel("确认刷新词条面板").shown());

  // No stages this time, just totals and pairs. The request counts slots from 0, so the third is
  // 02.
  server.reply("01 00000000 02000000 01000000 0102 0201 0403");
  press(screen, "确认刷新词条");
  EXPECT_EQ(server.frames().back(), frame("bd", "0100000000000000 02 00"));
  EXPECT_EQ(std::tuple(piece.锻意词条, piece.锻意词条品质, piece.淬精词条), std::tuple(2, 1, 4));
  EXPECT_EQ(screen.text("T词条3").get(), "<color=#660099>闪避增加1000</color>");
  EXPECT_EQ(背包config::获取道具数量(43), 1);
  EXPECT_FALSE(screen.panel("确认刷新词条面板").shown());
}

TEST_F(Workshop, ARestoreNeedsGrowthAndFiveHundredAndLeavesThePieceToTheNextRead) {
  own(1);
  auto& piece = *拥有装备List.front();
  // Five different bytes show the order in the frame: 05 goes first, and three zero bytes fill up
  // the eight.
  piece.唯一ID = 0x0102030405;
  auto& screen = workshop("装备还原");
  press(screen, "高级还原按钮");
  EXPECT_EQ(screen.text("T确认还原标题").get(), "使用高级还原");
  press(screen, "确认还原按钮");
  EXPECT_EQ(takeToast(), "装备没有精炼、重铸、进阶，无需还原！");

  piece.now精炼值 = 3;
  // The two currencies count together: 300 + 199 is one short of 500, and 200 below makes it
  // exact.
  资源管理器::更新元宝(300);
  资源管理器::更新金叶子(199);
  press(screen, "确认还原按钮");
  EXPECT_EQ(takeToast(), "所需灵石不足！");

  资源管理器::更新金叶子(200);
  server.reply("01 2c010000 00000000");  // The reward count is missing.
  EXPECT_ANY_THROW(press(screen, "确认还原按钮"));
  EXPECT_EQ(资源管理器::元宝, 300);
  EXPECT_FALSE(新装备数据C::需要重新读取装备list);
  EXPECT_TRUE(screen.panel("还原确认提示").shown());

  server.reply("01 0a000000 14000000 00");
  press(screen, "确认还原按钮");  // Then the list reads the pieces again, and finds the server gone.
  EXPECT_THAT(server.frames(), testing::Contains(frame("ff", "86 0504030201000000 01 00")));
  EXPECT_EQ(takeToast(), "网络波动,请稍后重试!");
  EXPECT_EQ(std::tuple(资源管理器::元宝, 资源管理器::金叶子), std::tuple(10, 20));
  EXPECT_EQ(piece.now精炼值, 3);  // The client never restores a piece itself.
}

TEST_F(Workshop, AnAdvanceAlwaysSendsSixtySevenBytesAndGivesUpOnlyTheChosenCopies) {
  own(4);
  auto& screen = workshop("装备进阶");
  新装备数据C::消耗的装备List = {3, 4};

  server.reply("01 02");  // Cut short in the new level.
  EXPECT_ANY_THROW(press(screen, "进阶按钮"));
  EXPECT_EQ(engine::count(拥有装备List), 4);
  EXPECT_EQ(engine::count(消耗的装备List), 2);

  server.reply("01 0200");
  press(screen, "进阶按钮");
  // After the count 02 come two ids of 8 bytes and 33 zero bytes: the unused room is padded, not
  // left out.
  EXPECT_EQ(server.frames().back(),
            frame("b9", "0100000000000000 02 0300000000000000 0400000000000000") + std::string(2 * 33, '0'));
  EXPECT_EQ(拥有装备List.front()->进阶等级, 2);
  EXPECT_EQ(engine::count(拥有装备List), 2);
  EXPECT_TRUE(消耗的装备List.empty());
  EXPECT_TRUE(screen.panel("进阶结果").shown());
}

TEST_F(Workshop, AnUnnumberedPieceIsJudgedByItselfAndNotByAWornNamesake) {
  own(2);
  // With both ids at -1, a lookup by 唯一ID cannot tell the pieces apart, so the second must be
  // judged from its own row.
  拥有装备List.at(0)->唯一ID = -1;
  拥有装备List.at(0)->装备的阵容位置 = 0;
  拥有装备List.at(1)->唯一ID = -1;
  workshop("装备还原", 0);
  EXPECT_EQ(takeToast(), "穿戴中的装备无法还原");

  auto& screen = workshop("装备还原", 1);
  EXPECT_EQ(takeToast(), "");
  press(screen, "普通还原按钮");
  EXPECT_TRUE(screen.panel("还原确认提示").shown());
  takeFaults();  // The list names the wearer from a table that this test does not load.
}

}  // namespace
