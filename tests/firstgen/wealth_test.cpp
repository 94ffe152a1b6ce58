/*
 * Checks the offerings to the god of wealth through their screen: a ladder of seven prices climbed
 * once, and the countdown to the god's leaving. An offering takes its price, pays ingots back
 * through the reward panel and moves on to the next price. The clock, the account's time and the
 * ingots are global, so they are set before the steps that read them.
 */
#include "firstgen/wealth/wealth.h"

#include <fmt/core.h>

#include "core/ui/ui_manager.h"
#include "engine/calendar.h"
#include "firstgen/drops/drop_manager.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using M = 迎财神管理器;
using engine::DateTime;
using namespace std::chrono_literals;

class WealthOfferings : public GameTest {
 protected:
  WealthOfferings() {
    engine::calendar::set(DateTime::of(2025, 6, 11, 10, 0));
    资源管理器::建号时间 = DateTime::of(2025, 6, 11, 10, 0);
  }

  void open() {
    UIManager::instance->OpenUI("迎财神UI");
    finger.settle();
  }

  std::string seen(const std::string& name) const { return finger.find(name).text; }
};

TEST_F(WealthOfferings, TheLadderIsClimbedOnceAndThenRefuses) {
  ASSERT_EQ(M::财神List.size(), 7U);
  资源管理器::元宝 = 19;
  open();
  EXPECT_EQ(seen("T供奉财神数量"), "20");
  finger.tap("BTN_供奉财神");
  EXPECT_EQ(takeToast(), "元宝数量不足");
  EXPECT_EQ(std::tuple(资源管理器::元宝, M::投入次数), std::tuple(19, 0));

  // Exactly the first price: the balance falls to 0, so what is held afterwards is the reward
  // alone and can be compared with the panel's text.
  资源管理器::元宝 = 20;
  finger.tap("BTN_供奉财神");
  // "财神0" pays 25 to 50, never the table's 20.
  ASSERT_EQ(掉落管理器::instance->面板文字().size(), 1U);
  EXPECT_EQ(掉落管理器::instance->面板文字().front(), fmt::format("元宝+{}", 资源管理器::元宝));
  EXPECT_THAT(资源管理器::元宝, testing::AllOf(testing::Ge(25), testing::Le(50)));
  finger.tap("BTN关闭奖励");
  EXPECT_EQ(seen("T供奉财神数量"), "100");
  EXPECT_EQ(seen("T现有元宝数量"), std::to_string(资源管理器::元宝));
  EXPECT_EQ(M::投入次数, 1);

  // The six remaining prices in full, 82600, so the climb does not depend on what the random
  // rewards pay.
  资源管理器::元宝 = 100 + 500 + 2000 + 10000 + 20000 + 50000;
  for (int i = 1; i < 7; ++i) {
    finger.tap("BTN_供奉财神");
    finger.tap("BTN关闭奖励");
  }
  EXPECT_EQ(seen("T供奉财神数量"), "投入已超过上限");
  EXPECT_EQ(seen("T现有元宝数量"), std::to_string(资源管理器::元宝));
  finger.tap("BTN_供奉财神");
  EXPECT_EQ(takeToast(), "供奉超过次数上限");
  EXPECT_EQ(M::投入次数, 7);
}

// The god leaves two days after the account was made; from then on the countdown stands.
TEST_F(WealthOfferings, TheCountdownRunsTwoDaysFromTheAccountsMaking) {
  // Each look steps the clock a little, which the whole seconds leave out.
  engine::calendar::set(DateTime::of(2025, 6, 12, 9, 59, 59));
  // The god leaves on the 13th at 10:00, so 24:00:01 remains; the clock's small step takes it just
  // below, and the whole seconds read 24:00:00.
  open();
  EXPECT_EQ(seen("T财神离开时间"), "24:00:00");
  engine::calendar::set(DateTime::of(2025, 6, 13, 9, 59, 57));
  finger.settle();
  EXPECT_EQ(seen("T财神离开时间"), "00:00:02");
  engine::calendar::set(DateTime::of(2025, 6, 13, 10, 0, 1));
  finger.settle();
  const auto last = seen("T财神离开时间");
  engine::calendar::set(DateTime::of(2025, 6, 14, 8, 0));
  finger.settle();
  EXPECT_EQ(seen("T财神离开时间"), last);
}

}  // namespace
