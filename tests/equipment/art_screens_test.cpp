/*
 * Drives the art screens through button presses against a scripted server: a test queues replies,
 * opens a screen, presses, then checks the frame sent, the toast, the texts and the shared stores.
 * The screens take their art from a static data pointer, which has to be set before opening.
 * Replies cut short show that state changes only after the whole reply has been read. The last two
 * tests read robbery replies directly, without opening a screen.
 */
#include "battle/lineup/lineup_store.h"
#include "core/ui/screen.h"
#include "data/disciple_table.h"
#include "disciples/disciple_grades.h"
#include "disciples/disciple_store.h"
#include "equipment/art_fragments/robbery.h"
#include "equipment/art_growth/comprehension_screen.h"
#include "equipment/art_growth/decomposition_screen.h"
#include "equipment/art_growth/refinement_screen.h"
#include "equipment/arts/art_store.h"
#include "equipment/manuals/manual_store.h"
#include "equipment/manuals/slots_screen.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using namespace 武功数据C;

class ArtScreens : public GameTest {
 protected:
  // A purple art of the inner kind, unworn, with its manual slots never read.
  static std::shared_ptr<武功运行Data> own(std::int64_t id) {
    // A default value row under this key keeps the screens from asking the server for it, which
    // would use up a reply queued for the press.
    武功Config::武功数值config.try_emplace("21");
    const auto art = 拥有武功List.emplace_back(std::make_shared<武功运行Data>());
    art->唯一ID = id;
    art->Id = 21;
    art->武功等级 = 1;
    return art;
  }
  static UI基类& open(const std::string& name) {
    UIManager::instance->OpenUI_不关闭其他UI(name);
    return UIManager::instance->已创建页面(name).get<UI基类>();
  }
  static void press(UI基类& screen, const std::string& name) { screen.点击按钮(screen.button(name)); }
  // Spaces in the hex are for the reader.
  static std::string frame(std::string_view command, std::string rest) {
    std::erase(rest, ' ');
    return fmt::format("{}{}{}", command, kAccount, rest);
  }
};

TEST_F(ArtScreens, AComprehensionTakesTheLevelAndBothStocksFromTheReply) {
  const auto art = own(0x0a0b);
  参悟C::data = art;
  auto& screen = open("武功参悟");
  // With no stock the press is refused locally, so no frame goes out.
  资源管理器::参悟经验 = 0;
  press(screen, "参悟按钮");
  EXPECT_EQ(takeToast(), "训练师,参悟经验为0,先转化些吧");
  EXPECT_TRUE(server.frames().empty());

  资源管理器::参悟经验 = 50;
  // Level 2 and stock 30 are readable here, yet neither may be stored, because the field after
  // them is absent.
  server.reply("01 0b0a000000000000 0200 1e000000");  // Cut short in the art's experience.
  EXPECT_ANY_THROW(press(screen, "参悟按钮"));
  EXPECT_EQ(std::tuple(art->武功等级, 资源管理器::参悟经验), std::tuple(1, 50));

  // Fields are little-endian: art id 0x0a0b, level 3, remaining stock 30, then the art's own
  // experience 5.
  server.reply("01 0b0a000000000000 0300 1e000000 05000000");
  press(screen, "参悟按钮");
  // The request names the art by unique id and by kind, 21 being 0x15.
  EXPECT_EQ(server.frames().back(), frame("bf", "0b0a000000000000 1500 00"));
  EXPECT_EQ(takeToast(), "参悟成功!");
  EXPECT_EQ(std::tuple(art->武功等级, art->now_参悟经验, 资源管理器::参悟经验), std::tuple(3, 5, 30));
  EXPECT_EQ(screen.text("武功下一个等级").get(), "4");
  EXPECT_EQ(screen.text("T已有参悟经验").get(), "30");

  // Level 100 is the ceiling, and it is refused even though 30 experience is still in stock.
  art->武功等级 = 100;
  press(screen, "参悟按钮");
  EXPECT_EQ(takeToast(), "仙法已达到100级不可再用参悟经验升级");
}

TEST_F(ArtScreens, ADecompositionCreditsWhatTheReplySaysAndOnlyThenGivesTheArtUp) {
  const auto art = own(7);
  武功分解C::data = art;
  auto& screen = open("武功分解");
  资源管理器::参悟经验 = 10;

  // A slot is empty only at -1, so a manual with id 0 still blocks the decomposition.
  art->秘诀唯一ID = {-1, 0, -1};
  press(screen, "确认分解按钮");
  EXPECT_EQ(takeToast(), "装备了秘诀的仙法无法分解");
  art->秘诀唯一ID = {-1, -1, -1};
  // Status 0b is the server's own refusal for fitted manuals; its toast ends in an exclamation
  // mark, which tells it from the local one.
  server.reply("0b");
  press(screen, "确认分解按钮");
  EXPECT_EQ(server.frames().back(), frame("c1", "0700000000000000 1500 00"));
  EXPECT_EQ(takeToast(), "装备了秘诀的仙法无法分解!");

  // The experience of 40 is complete, but crediting it before the insight is read would pay out
  // while the art is still owned.
  server.reply("01 28000000");  // Cut short in the insight points.
  EXPECT_ANY_THROW(press(screen, "确认分解按钮"));
  EXPECT_EQ(资源管理器::参悟经验, 10);
  EXPECT_EQ(engine::count(拥有武功List), 1);

  // 0x28 is 40, added to the 10 in stock to give 50, whereas the 3 insight goes to bag item 265,
  // the one for purple inner arts.
  server.reply("01 28000000 03000000");
  press(screen, "确认分解按钮");
  EXPECT_EQ(takeToast(), "分解成功!");
  EXPECT_EQ(资源管理器::参悟经验, 50);
  EXPECT_EQ(背包config::获取道具数量(265), 3);
  EXPECT_TRUE(拥有武功List.empty());
  EXPECT_EQ(screen.text("心得类型").get(), "紫色法力心得:");
  EXPECT_TRUE(screen.panel("分解结果页面").shown());
}

TEST_F(ArtScreens, TheSetTotalsAreReadUntilOneReadSucceedsAndEachLandsInItsOwnText) {
  // A failed read leaves the texts at 0 and does not count as read, so the next opening asks
  // again.
  server.reply("00");
  auto& screen = open("武林意志");
  EXPECT_EQ(screen.text("血加成").get(), "0");

  screen.关闭页面();
  // Eleven values follow the status. They differ from one another so that a swapped text would
  // show, and the last has its top bit set to prove that it is shown unsigned.
  server.reply("01 01000000 02000000 03000000 04000000 05000000 06000000 07000000 08000000 09000000 0a000000 ffffffff");
  open("武林意志");
  EXPECT_EQ(server.frames().back(), frame("ff", "1f 00"));
  EXPECT_EQ(screen.text("攻加成").get(), "1");
  EXPECT_EQ(screen.text("血加成").get(), "3");
  EXPECT_EQ(screen.text("破防加成").get(), "9");
  EXPECT_EQ(screen.text("闪避加成").get(), "4294967295");

  screen.关闭页面();
  open("武林意志");
  // Still two frames: after the successful read, reopening uses the stored totals.
  EXPECT_EQ(engine::count(server.frames()), 2);
  // A newly drawn disciple makes the totals stale, so the next opening sends a third request; when
  // that fails, the earlier totals stay.
  新弟子数据C::已抽出弟子列表.push_back("1");
  screen.关闭页面();
  server.reply("00");
  open("武林意志");
  EXPECT_EQ(engine::count(server.frames()), 3);
  EXPECT_EQ(screen.text("攻加成").get(), "1");
}

TEST_F(ArtScreens, ARefinementTakesTheLevelAndTheInsightLeftFromTheReply) {
  const auto art = own(0x0c);
  art->now精研等级 = 3;
  // The art is worn so that its refinement affects a lineup, which is what the panel flag at the
  // end depends on.
  art->装备的阵容位置 = 3;
  精研C::data = art;
  auto& screen = open("武功精研");
  // Going on from refinement 3 costs 7 insight, so 6 is refused without a frame and 7 is sent.
  背包config::修改物品数量(265, 6);
  press(screen, "精研按钮");
  EXPECT_EQ(takeToast(), "剩余心得数量不足");
  EXPECT_TRUE(server.frames().empty());

  背包config::修改物品数量(265, 7);
  // Level 4 is complete but the insight left is cut off, so the art has to stay at 3.
  server.reply("01 0400");  // Cut short in the insight left.
  EXPECT_ANY_THROW(press(screen, "精研按钮"));
  EXPECT_EQ(art->now精研等级, 3);

  阵容数据::需要重新读取面板数据 = false;
  // The new level and the insight left are both taken from the reply: level 4 and 0 left.
  server.reply("01 0400 00000000");
  press(screen, "精研按钮");
  EXPECT_EQ(server.frames().back(), frame("c0", "0c00000000000000 00"));
  EXPECT_EQ(takeToast(), "精研成功");
  EXPECT_EQ(art->now精研等级, 4);
  EXPECT_EQ(背包config::获取道具数量(265), 0);
  EXPECT_EQ(screen.text("next精研等级").get(), "5");
  EXPECT_TRUE(阵容数据::需要重新读取面板数据);
}

TEST_F(ArtScreens, AManualGoesIntoTheChosenSlotAndComesOutOfItOnTheServersWord) {
  const auto art = own(0x21);
  // Marks the slots as already read, so that opening the screen does not fetch them over the
  // values set here.
  art->读取过秘诀 = true;
  art->秘诀唯一ID = {0x31, -1, -1};
  // Rows 0 to 3 of the list: the manual already fitted, a spare with the same bonus, a spare with
  // another bonus, and one worn by art 9.
  for (const auto& [id, bonus, wearer] : {std::tuple(0x31, 秘诀加成::回命, 0x21), std::tuple(0x32, 秘诀加成::回命, -1),
                                          std::tuple(0x33, 秘诀加成::精通, -1), std::tuple(0x34, 秘诀加成::暴伤, 9)}) {
    const auto manual = 秘诀数据C::拥有秘诀List.emplace_back(std::make_shared<拥有秘诀Data>());
    manual->唯一ID = id;
    manual->武功ID = 21;
    manual->秘诀加成类型 = bonus;
    manual->秘诀装备的武功ID = wearer;
  }
  秘诀数据C::需要重新读取秘诀list = false;
  武功装备秘诀C::data = art;
  auto& screen = open("武功装备秘诀");
  EXPECT_EQ(screen.text("T秘诀1").get(), "无");
  // A filled slot cannot be chosen again until its manual has been taken out.
  EXPECT_FALSE(screen.button("秘诀槽0").enabled());

  // Choosing the slot comes first, because the row picked afterwards goes into it.
  press(screen, "秘诀槽1");
  screen.操作数据源单行(1, 0);
  EXPECT_EQ(takeToast(), "该仙法上已装备同类秘诀");
  screen.操作数据源单行(3, 0);
  EXPECT_EQ(takeToast(), "请先卸下秘诀再装备");
  // A refusal by the server leaves the slot at -1 and the list open for another try.
  server.reply("00");
  screen.操作数据源单行(2, 0);
  EXPECT_EQ(takeToast(), "网络波动,请稍后重试!");
  EXPECT_EQ(art->秘诀唯一ID.at(1), -1);
  EXPECT_TRUE(screen.panel("秘诀列表").shown());

  server.reply("01");
  screen.操作数据源单行(2, 0);
  // The frame carries the art id, slot index 01 and the manual id.
  EXPECT_EQ(server.frames().back(), frame("ff", "68 2100000000000000 01 3300000000000000 00"));
  // The link is kept on both sides, in the art's slot and in the manual's wearer, and the two must
  // change together.
  EXPECT_EQ(art->秘诀唯一ID.at(1), 0x33);
  EXPECT_EQ(秘诀数据C::根据唯一ID获得秘诀data(0x33)->秘诀装备的武功ID, 0x21);
  EXPECT_FALSE(screen.panel("秘诀列表").shown());

  server.reply("01");
  press(screen, "卸下秘诀0");
  EXPECT_EQ(server.frames().back(), frame("ff", "69 2100000000000000 00 3100000000000000 00"));
  EXPECT_EQ(art->秘诀唯一ID.at(0), -1);
  EXPECT_EQ(秘诀数据C::根据唯一ID获得秘诀data(0x31)->秘诀装备的武功ID, -1);
  EXPECT_EQ(screen.text("T秘诀0").get(), "无");
  EXPECT_TRUE(screen.button("秘诀槽0").enabled());
}

TEST_F(ArtScreens, OpponentsAreReadBehindTheFirstNameAndOnlyTheFirstCanBeAPlayer) {
  // After the status come the name length 3 and its bytes, then three records of seven 16-bit
  // numbers: a level and six lineup places. The second record is level 7 with 4 in its first
  // place.
  Reply named(
      engine::fromHex("01 03 3c623e 0500 0100 0200 0300 0000 0000 0000 0700 0400 0000 0000 0000 0000 0000"
                      "0900 0000 0000 0000 0000 0000 0a00"));
  const auto opponents = 读取残章对手(named);
  EXPECT_EQ(opponents.at(0).门派名字, "<b>");
  EXPECT_EQ(std::tuple(opponents.at(0).等级, opponents.at(1).等级, opponents.at(2).等级), std::tuple(5, 7, 9));
  EXPECT_EQ(opponents.at(0).阵容.at(2), 3);
  EXPECT_EQ(opponents.at(1).阵容.at(0), 4);
  EXPECT_EQ(opponents.at(2).阵容.at(5), 10);
  EXPECT_FALSE(opponents.at(1).门派名字.empty());

  // A record is 14 bytes, or 28 hex digits. With name length 0 the first opponent gets a made-up
  // name too, and one byte less makes the read throw.
  Reply unnamed(engine::fromHex("01 00" + std::string(3 * 28, '0')));
  EXPECT_FALSE(读取残章对手(unnamed).at(0).门派名字.empty());
  Reply short_(engine::fromHex("01 00" + std::string(3 * 28 - 2, '0')));
  EXPECT_ANY_THROW(读取残章对手(short_));
}

TEST_F(ArtScreens, AOneClickRunIsReadRecordByRecordAndAnEmptySlotIsPassedOver) {
  新弟子数据C::丙级.收录(弟子newData({.唯一ID = 1023, .弟子等级 = 1}));
  // Place 0 holds id 0, meaning nobody, but the reply still has a record for it that must be
  // consumed to reach the one for 1023.
  阵容数据::阵容ID数组 = {0, 1023};
  资源管理器::等级 = 4;
  资源管理器::元宝 = 0;

  // Seven 32-bit numbers, a 16-bit level 6 and energy 7 come first. The 02 then counts the
  // disciple records, holding experience and level: 30 at level 10 for the empty place and 40 at
  // level 11 for 1023.
  Reply reply(
      engine::fromHex("01 0a000000 14000000 03000000 01000000 02000000 05000000 64000000 0600 07000000"
                      "02 1e000000 0a00 28000000 0b00 03 05"));
  const auto run = 一键抢夺结果::读取(reply);
  EXPECT_EQ(std::tuple(run.获得门派经验, run.获得弟子经验, run.消耗元气, run.拼合数量, run.消耗元气丹, run.剩余元气丹),
            std::tuple(10, 20, 3, 1, 2, 5));
  EXPECT_EQ(std::tuple(run.门派经验, run.门派等级, run.元气), std::tuple(100, 6, 7));
  EXPECT_EQ(engine::count(run.上阵弟子), 2);
  EXPECT_EQ(reply.u8(), 3);  // What follows is the advertisement's own tail.

  server.reply("00");  // The levelled disciple's values are read again.
  run.入账();
  takeToast();
  const auto& disciple = 新弟子数据C::已拥有弟子(1023);
  EXPECT_EQ(std::tuple(disciple.弟子等级, disciple.弟子经验值), std::tuple(11, 0x28));
  // Only one disciple is asked about: count 01, then 1023 as ff03.
  EXPECT_THAT(server.frames().back(), testing::StartsWith(frame("ff", "3f 01 ff03")));
  EXPECT_EQ(std::tuple(资源管理器::元气, 资源管理器::当前门派经验), std::tuple(7, 100.0F));
  EXPECT_EQ(背包config::获取道具数量(5), 5);
  EXPECT_EQ(资源管理器::元宝, 100);  // Fifty for each of the two levels.
  EXPECT_EQ(资源管理器::等级, 6);    // Stored by the level-up screen, from the level that it was given.
  takeFaults();
}

}  // namespace
