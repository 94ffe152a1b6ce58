/*
 * Plays four pastimes through their screens and models: the dunjia talisman, the marquee,
 * light-foot training and the board. Dunjia tests queue a server reply first and then run the
 * operation that consumes it, comparing the page, the currency and the number of frames sent.
 * Light-foot and board tests set the game clock and tap buttons or change the model directly.
 * Currency, stone counts and dunjia counters are static, so tests set the values they depend on.
 */
#include <fmt/core.h>

#include "core/ui/ui_manager.h"
#include "core/util/time_tools.h"
#include "engine/calendar.h"
#include "engine/log.h"
#include "firstgen/pastimes/board_game.h"
#include "firstgen/pastimes/dunjia.h"
#include "firstgen/pastimes/light_foot.h"
#include "firstgen/pastimes/marquee_screen.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pastimes : public GameTest {
 protected:
  // Runs a screen operation by name instead of tapping its button, so a confirm step can be
  // reached without opening its prompt first.
  void call(const std::string& name, const std::string& operation) {
    UIManager::instance->已创建页面(name).call(operation);
    finger.settle();
  }
  template <class T>
  T& screen(const std::string& name) const {
    return UIManager::instance->已创建页面(name).get<T>();
  }
  bool shown(const std::string& name) const { return !finger.findAll(name).empty(); }
};

// The dunjia talisman.

class Dunjia : public Pastimes {
 protected:
  // The reply must be queued before the screen opens, because the first opening reads it. The
  // leading byte is the number of entries made today, and the number after it is the gold chance
  // in percent.
  void openWith(std::string_view resources) {
    server.reply(resources);
    openScreen("遁甲符UI");
  }
  遁甲符UIBase& talisman() const { return screen<遁甲符UIBase>("遁甲符UI"); }
  std::size_t sent() { return server.frames().size(); }
};

TEST_F(Dunjia, AnArrayByteGivesColourByItsHundredsAndNumberByItsUnits) {
  openWith("00050000000a0000005500000000");
  server.reply("d4 65 c9 0c 6f 03 cc 07");
  call("遁甲符UI", "闯阵方法");
  // d4 is 212: colour 2, number 2. The tens are dropped, so 0c, which is 12, gives colour 0 and
  // number 2.
  EXPECT_THAT(talisman().阵颜色(), ElementsAre(2, 1, 2, 0, 1, 0, 2, 0));
  EXPECT_THAT(talisman().阵数字(), ElementsAre(2, 1, 1, 2, 1, 3, 4, 7));
  EXPECT_EQ(finger.find("格0/数").text, "2");
  EXPECT_TRUE(shown("BTN_破阵"));
  EXPECT_FALSE(shown("BTN_闯阵"));
}

// A cell 0 of colour 1 and number 0 is written, yet the page shows no array.
TEST_F(Dunjia, AFirstCellOfNumberZeroShowsNoArrayAtTheNextOpening) {
  openWith("00050000000a00000055000000");
  // 64 is 100, so cell 0 gets colour 1 and number 0.
  server.reply("64 65 c9 0c 6f 03 cc 07");
  call("遁甲符UI", "闯阵方法");
  EXPECT_EQ(talisman().阵颜色().at(0), 1);
  closeScreen("遁甲符UI");
  openScreen("遁甲符UI");
  EXPECT_FALSE(shown("星宿阵obj"));
  EXPECT_TRUE(shown("BTN_闯阵"));
}

// No reply, a short one, or a refusal: the start buttons stay and nothing is written.
TEST_F(Dunjia, AFailedEntryKeepsTheStartButtons) {
  openWith("00050000000a00000055000000");
  // The third answer is long enough, but its leading 00 marks a refusal, which gives no toast,
  // unlike a missing or short answer.
  for (const auto& [answer, toast] :
       {std::pair("", "闯阵失败!"), {"0c0d", "闯阵失败!"}, {"00 65 c9 0c 6f 03 cc 07", ""}}) {
    // The empty answer queues nothing, so the operation meets no reply at all.
    if (*answer) server.reply(answer);
    call("遁甲符UI", "闯阵方法");
    EXPECT_EQ(takeToast(), toast) << answer;
    EXPECT_TRUE(shown("BTN_闯阵")) << answer;
    EXPECT_FALSE(shown("星宿阵obj")) << answer;
    EXPECT_THAT(talisman().阵数字(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0)) << answer;
  }
}

TEST_F(Dunjia, AOneClickBreakSwitchesToTheArrayOnlyOnSuccess) {
  openWith("00050000000a00000055000000");
  资源管理器::元宝 = 500;
  // After the eight cells comes the new balance, low byte first. A refused break must leave it
  // unread: the gold stays 500 instead of becoming 16.
  server.reply("00 65 c9 0c 6f 03 cc 07 10000000");
  call("遁甲符UI", "确认一键破阵");
  EXPECT_FALSE(shown("星宿阵obj"));
  EXPECT_EQ(资源管理器::元宝, 500);

  // 7c010000 is 380, and the balance is set to it.
  server.reply("d4 65 c9 0c 6f 03 cc 07 7c010000");
  call("遁甲符UI", "点击一键破阵");
  call("遁甲符UI", "确认一键破阵");
  EXPECT_TRUE(shown("星宿阵obj"));
  EXPECT_FALSE(shown("一键破阵提示"));
  EXPECT_EQ(资源管理器::元宝, 380);
}

TEST_F(Dunjia, APaidHelpBelowItsPriceSendsNothing) {
  openWith("00050000000a00000055000000");
  server.reply("d4 65 c9 0c 6f 03 cc 07");
  call("遁甲符UI", "闯阵方法");
  // The help costs 15. With 14 the page refuses by itself, before a frame goes out.
  资源管理器::元宝 = 14;
  auto before = sent();
  call("遁甲符UI", "确认谋定后动");
  EXPECT_EQ(takeToast(), "元宝不足!");
  EXPECT_EQ(sent(), before);

  资源管理器::元宝 = 15;
  // The last cell goes from 7 to 8, and the trailing zeros set the balance to 0.
  server.reply("d5 65 c9 0c 6f 03 cc 08 00000000");
  call("遁甲符UI", "确认谋定后动");
  EXPECT_EQ(sent(), before + 1);
  EXPECT_EQ(资源管理器::元宝, 0);
  EXPECT_EQ(finger.find("格7/数").text, "8");
}

TEST_F(Dunjia, ACollectionClearsTheArrayAndKeepsItsRewardIds) {
  openWith("00050000000a00000055000000");
  server.reply("d4 65 c9 0c 6f 03 cc 07");
  call("遁甲符UI", "闯阵方法");
  // Entries made, three numbers, then one byte per reward id: 0b and 0c are 11 and 12.
  server.reply("01 05000000 0a000000 55000000 0b0c");
  call("遁甲符UI", "收取方法");
  EXPECT_THAT(talisman().奖励idList(), ElementsAre(11, 12));
  EXPECT_THAT(talisman().阵数字(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_FALSE(shown("星宿阵obj"));
  EXPECT_EQ(遁甲符资源::今日已闯阵次数, 1);

  // Without trailing bytes the reward list becomes empty; the earlier ids must not linger.
  server.reply("02 05000000 0a000000 55000000");
  call("遁甲符UI", "收取方法");
  EXPECT_THAT(talisman().奖励idList(), IsEmpty());
}

// With the day's five entries made, the one-click buttons go and the entry button keeps its state.
TEST_F(Dunjia, FiveEntriesHideTheOneClickButtons) {
  openWith("05050000000a00000055000000");
  EXPECT_FALSE(shown("BTN_一键拜帖"));
  EXPECT_FALSE(shown("BTN_一键破阵"));
  EXPECT_TRUE(shown("BTN_闯阵"));
  EXPECT_EQ(finger.find("T今日剩余闯阵次数").text, "今日剩余闯阵次数：0/5");
}

TEST_F(Dunjia, AFailedFirstReadIsTriedAgainAtTheNextOpening) {
  // No reply is queued, so the first read fails. The next opening asks again, and once a read has
  // succeeded, reopening sends nothing.
  openScreen("遁甲符UI");
  EXPECT_EQ(takeToast(), "资源获取失败!");
  closeScreen("遁甲符UI");
  openWith("00050000000a00000055000000");
  EXPECT_EQ(finger.find("T金概率").text, "5%");
  closeScreen("遁甲符UI");
  const auto before = sent();
  openScreen("遁甲符UI");
  EXPECT_EQ(sent(), before);
}

// The local array.

TEST(DunjiaModel, ACellPastEighteenCracksAndBringsNothing) {
  遁甲Model::遁甲datas = {{0, 18, false}};
  // The gain is drawn at random, so this resets the cell and draws again until the count leaves
  // 18. From there the smallest gain already cracks it, and the largest allowed is 7, giving 25.
  while (遁甲Model::遁甲datas.at(0).遁甲数量 == 18) {
    遁甲Model::遁甲datas = {{0, 18, false}};
    遁甲Model::破阵更新序列数据(0);
  }
  const auto& cell = 遁甲Model::遁甲datas.at(0);
  EXPECT_GE(cell.遁甲数量, 19);
  EXPECT_LE(cell.遁甲数量, 25);
  EXPECT_TRUE(cell.是否破裂);
  遁甲Model::收取遁甲数();
  EXPECT_EQ(遁甲Model::金色数, 0);
}

TEST(DunjiaModel, AFullCounterGivesAChestAndKeepsTheRest) {
  std::vector<std::string> lines;
  engine::watchLog([&](std::string_view, std::string_view line) { lines.emplace_back(line); });
  遁甲Model::金色数 = 95;
  遁甲Model::银色数 = 10;
  // Gold goes 95 + 9 = 104, which pays a chest for 100 and keeps 4. Silver goes 10 + 7 = 17 and
  // stays below a chest. The cracked third cell adds nothing, however large its count.
  遁甲Model::遁甲datas = {{0, 9, false}, {1, 7, false}, {2, 30, true}};
  遁甲Model::收取遁甲数();
  // The watcher holds a reference to the local list, so it must be removed before the test ends.
  engine::watchLog({});
  EXPECT_EQ(遁甲Model::金色数, 4);
  EXPECT_EQ(遁甲Model::银色数, 17);
  EXPECT_EQ(遁甲Model::铜色数, 0);
  EXPECT_THAT(lines, ElementsAre("获得金色宝箱"));
  EXPECT_EQ(遁甲Model::遁甲datas.size(), 3U);
}

// The marquee.

TEST_F(Pastimes, TheMarqueeRunsSixTextsAndStartsAgain) {
  openScreen("走马灯UI");
  auto& marquee = screen<走马灯UIBase>("走马灯UI");
  ASSERT_EQ(marquee.走马灯texts().size(), 6U);
  EXPECT_EQ(marquee.走马灯texts().at(1).size(), 41U);
  // Showing all six texts brings the next index round to 0.
  for (int k = 0; k < 6; ++k) marquee.走马灯展示();
  EXPECT_EQ(marquee.下一个(), 0);

  // An empty piece between two separators is kept as a text of its own. A missing answer then
  // raises a toast and leaves these three texts in place.
  marquee.走马灯资源返回处理("a^^b");
  EXPECT_THAT(marquee.走马灯texts(), ElementsAre("a", "", "b"));
  marquee.走马灯资源返回处理(std::nullopt);
  EXPECT_EQ(takeToast(), "资源获取失败!");
  EXPECT_EQ(marquee.走马灯texts().size(), 3U);
}

// Light-foot training.

class LightFoot : public Pastimes {
 protected:
  void SetUp() override { openScreen("轻功UI"); }
  // Needed after a test changes the model directly, so that the buttons are redrawn from the new
  // states.
  void refresh() {
    screen<轻功UIBase>("轻功UI").刷新显示();
    finger.settle();
  }
  void at(int second) { engine::calendar::set(时间管理脚本::时间戳换算成时间(second)); }
  qing轻功Model& model() const { return *qing轻功Model::instance; }
  int indexOf(int id) const {
    for (int i = 0; i < model().当前数(); ++i)
      if (model().根据索引返回data(i).id修炼 == id) return i;
    return -1;
  }
};

TEST_F(LightFoot, TheTableAndTheDraw) {
  const auto t = qing轻功Model::get修炼轻功data(1002);
  EXPECT_EQ(t.name修炼, "行侠");
  EXPECT_EQ(t.最终产出数量, 45);
  EXPECT_EQ(t.产出时间, 10);
  EXPECT_EQ(qing轻功Model::get修炼轻功data(999).id修炼, -1);
  ASSERT_EQ(model().当前数(), 3);
  std::set<int> ids;
  for (int i = 0; i < 3; ++i) ids.insert(model().根据索引返回data(i).id修炼);
  EXPECT_EQ(ids.size(), 3U);
}

TEST_F(LightFoot, ATrainingRunsForItsTimeAndIsClaimedOnce) {
  // A reference into the model, so the assignment below replaces the training in slot 0.
  auto& data = model().根据索引返回data(0);
  data = qing轻功Model::get修炼轻功data(1004);
  at(1000);
  model().根据id进行数据更新(1004);
  EXPECT_EQ(data.结束修炼时间戳 - data.开始修炼时间戳, 30);
  // Twelve of the thirty seconds have passed, leaving 18. Choosing the training again while it
  // runs changes nothing.
  at(1012);
  EXPECT_FALSE(model().更新修炼产出时间_并返回是否停止计时(0));
  EXPECT_EQ(data.产出时间, 18);
  EXPECT_EQ(model().获取转换后的List().at(0).字段.at(3), "00:00:18");
  model().根据id进行数据更新(1004);
  EXPECT_EQ(data.状态, 修炼轻功状态::正在修炼);
  // The end time itself counts as finished. The three calls that follow pay 20 in total, so
  // repeating a claim adds nothing.
  at(1030);
  EXPECT_TRUE(model().更新修炼产出时间_并返回是否停止计时(0));
  model().根据id进行数据更新(1004);
  EXPECT_EQ(model().获取转换后的List().at(0).字段.at(3), "修炼完成");
  model().根据id进行数据更新(1004);
  model().根据id进行数据更新(1004);
  EXPECT_EQ(model().get熟炼度(), 20);
  EXPECT_EQ(data.状态, 修炼轻功状态::已领取);
}

TEST_F(LightFoot, TheFillRaisesOnlyWhatHasNotStarted) {
  model().根据索引返回data(0) = qing轻功Model::get修炼轻功data(1002);
  // A running training is left out, so two of the three can be filled. The fill raises slot 0 from
  // 45 to 75 and must not lift slot 1 to quality 5.
  model().根据索引返回data(1).状态 = 修炼轻功状态::正在修炼;
  EXPECT_EQ(model().返回可以满令的次数(), 2);
  model().全部满令();
  EXPECT_EQ(model().根据索引返回data(0).最终产出数量, 75);
  EXPECT_NE(model().根据索引返回data(1).修炼品质, 5);
}

// Running, ready, finished: only the fill is offered, until it is used.
TEST_F(LightFoot, TheButtonsAreGreenOnlyWhenTheirActionIsOffered) {
  model().根据索引返回data(0).状态 = 修炼轻功状态::正在修炼;
  model().根据索引返回data(2).状态 = 修炼轻功状态::修炼完成;
  refresh();
  // Green offers the action; grey, half of every channel, does not.
  const auto tint = [](const char* name) {
    const auto c = UIManager::instance->已创建页面("轻功UI").descendant(name).image().tint();
    if (c.r < 0.01F && c.g > 0.99F && c.b < 0.01F) return "green";
    if (std::abs(c.r - 0.5F) < 0.01F && std::abs(c.g - 0.5F) < 0.01F && std::abs(c.b - 0.5F) < 0.01F) return "grey";
    return "other";
  };
  EXPECT_STREQ(tint("BTN_一建满令"), "green");
  EXPECT_STREQ(tint("BTN_全部领取"), "grey");
  EXPECT_STREQ(tint("BTN_一键派遣"), "grey");
  finger.tap("BTN_前往修炼");
  finger.tap("BTN_一建满令");
  EXPECT_STREQ(tint("BTN_一建满令"), "grey");

  // Dispatching all claims the finished one and starts the ready one.
  const int 熟炼度 = model().根据索引返回data(2).最终产出数量;
  finger.tap("BTN_一键派遣");
  // Slot 0 was already running and pays nothing, so the total is slot 2's yield alone.
  EXPECT_EQ(model().get熟炼度(), 熟炼度);
  EXPECT_EQ(model().根据索引返回data(1).状态, 修炼轻功状态::正在修炼);
  EXPECT_EQ(model().根据索引返回data(2).状态, 修炼轻功状态::已领取);
}

TEST_F(LightFoot, ClaimAllWaitsForAllThree) {
  // All three must be finished for the claim; the total is summed beforehand from their yields.
  for (int i = 0; i < 3; ++i) model().根据索引返回data(i).状态 = 修炼轻功状态::修炼完成;
  int total = 0;
  for (int i = 0; i < 3; ++i) total += model().根据索引返回data(i).最终产出数量;
  refresh();
  finger.tap("BTN_前往修炼");
  finger.tap("BTN_全部领取");
  EXPECT_EQ(model().get熟炼度(), total);
  EXPECT_EQ(finger.find("TEXT_轻功obj熟炼度").text, fmt::format("当前拥有熟炼度:{}", total));
}

// The board.

class BoardGame : public Pastimes {
 protected:
  using M = 烂柯棋阵管理器;
  // Ten o'clock lies inside the opening hours, and the gold is ample, so neither blocks a move
  // unless a test changes it.
  void SetUp() override {
    engine::calendar::set(engine::DateTime::of(2025, 6, 11, 10));
    资源管理器::元宝 = 100000;
    openScreen("烂柯棋阵UI");
  }
};

TEST_F(BoardGame, TheWindowOpensAtSixAndClosesAtTwenty) {
  // Six sharp is open with fourteen hours left; twenty sharp is already closed. The loop leaves
  // the clock there, so the taps below must place nothing and cost nothing.
  for (const auto& [hour, minute, second, text] :
       {std::tuple(5, 59, 59, "活动未开始"), {6, 0, 0, "14:00:00"}, {20, 0, 0, "活动结束"}}) {
    engine::calendar::set(engine::DateTime::of(2025, 6, 11, hour, minute, second));
    screen<烂柯棋阵UI>("烂柯棋阵UI").页面刷新();
    EXPECT_EQ(finger.find("TEXT_活动情况").text, text) << hour;
  }
  finger.tap("BTN_银两下棋");
  finger.tap("BTN_下一子");
  finger.tap("BTN_下十子");
  EXPECT_EQ(M::下棋数, 0);
  EXPECT_EQ(资源管理器::元宝, 100000);
}

TEST_F(BoardGame, TenStonesFitOnlyWithinTheLimit) {
  // 290 + 10 reaches the limit of 300 exactly and costs 1000. From 291 the ten would make 301, so
  // the whole batch is refused instead of being cut to nine.
  M::下棋数 = 290;
  finger.tap("BTN_下十子");
  EXPECT_EQ(M::下棋数, 300);
  EXPECT_EQ(资源管理器::元宝, 99000);
  M::下棋数 = 291;
  finger.tap("BTN_下十子");
  EXPECT_EQ(M::下棋数, 291);
  EXPECT_EQ(资源管理器::元宝, 99000);
}

TEST_F(BoardGame, ASingleStoneAtTheLimitIsRefusedAndCostsNothing) {
  M::下棋数 = 299;
  finger.tap("BTN_下一子");
  EXPECT_EQ(M::下棋数, 300);
  finger.tap("BTN_下一子");
  EXPECT_EQ(M::下棋数, 300);
  EXPECT_EQ(资源管理器::元宝, 99900);
  EXPECT_EQ(finger.find("TEXT_下棋次数").text, "次数：300/300");
}

TEST_F(BoardGame, TooLittleSilverPlacesNothing) {
  资源管理器::银两 = 9999;
  finger.tap("BTN_银两下棋");
  EXPECT_EQ(M::下棋数, 0);
  EXPECT_EQ(资源管理器::银两, 9999);
}

TEST_F(BoardGame, TiersArePaidInOrderOneAtATime) {
  auto& board = *M::instance;
  board.棋阵数据();
  board.档次数据();
  for (int k = 0; k < 50; ++k) {
    board.随机一个基础道具();
    EXPECT_GE(board.上次数量(), 5);
    EXPECT_LE(board.上次数量(), 9);
  }
  // Four rounds for three tiers: a round pays one tier at most, and the fourth finds none left, so
  // the condition stays raised. The reward list holds just the latest item.
  for (int k = 0; k < 4; ++k) {
    board.设置满足档次条件(true);
    board.满足档次展示获得奖励();
  }
  std::vector<bool> paid;
  for (const auto& tier : board.get档次List()) paid.push_back(tier.满足条件);
  EXPECT_THAT(paid, ElementsAre(true, true, true));
  EXPECT_TRUE(board.满足档次条件());
  ASSERT_EQ(获得道具Model::获得道具List.size(), 1U);
  EXPECT_EQ(获得道具Model::获得道具List.at(0).Id, board.上次道具id());
}

}  // namespace
