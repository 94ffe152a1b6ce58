/*
 * Pins down how a reward is worded, coloured and pictured. One table drives the bright name, the
 * dark name and the cell name through the same reward and compares them with the markup stripped.
 * A second test looks at the colour tags alone, and a third walks the kinds by number to see that
 * none is left with the picture of an unknown kind.
 */
#include <gmock/gmock.h>

#include "core/rewards/reward_cell.h"
#include "core/rewards/reward_data.h"
#include "data/art_table.h"
#include "data/game_config.h"
#include "data/qi_table.h"
#include "engine/markup.h"

using engine::withoutMarkup;

TEST(RewardNames, TheThreeWordingsDifferWhereTheyShould) {
  const auto 武功 = 武功Config::查看元数据(5).武功名字;
  const auto 弟子 = GameConfig::获取弟子元数据_名字(1036);
  // Whatever row comes first will do, because the expected names are built from the same row.
  const auto& [真气ID, 真气行] = *真气数据::真气元数据配置.begin();
  const auto 真气名 = 真气行.真气名字, 品级 = GameConfig::通过真气品质获取品质名字(真气行.真气品质);

  const struct {
    奖励展示Data reward;
    std::string bright, dark, cell;
  } cases[] = {
      {{奖励类型::弟子魂魄, 1036, 1}, 弟子 + "(魂魄)", 弟子 + "(魂魄)", 弟子 + "魂魄"},
      {{奖励类型::弟子, 1043, 1}, "无", "无", "无"},
      {{奖励类型::参悟经验, 0, 1}, "仙术参悟经验", "仙术参悟经验", "参悟经验"},
      {{奖励类型::武功残章, 50, 1}, 武功 + "残章0", 武功 + "残章0", 武功 + "(残章1)"},
      {{奖励类型::武功秘诀, 52, 4}, 武功 + "【增攻秘诀】", 武功 + "【增攻秘诀】", 武功 + "【增攻】"},
      {{奖励类型::武功秘诀, 52, 99}, 武功 + "【99秘诀】", 武功 + "【99秘诀】", 武功 + "【99】"},
      {{奖励类型::乙真气, 真气ID, 1}, 品级 + 真气名, 品级 + 真气名, "（真气）" + 真气名 + "（乙真气）"},
      {{奖励类型::真气, 真气ID, 1}, 品级 + "(" + 真气名 + ")", 品级 + "(" + 真气名 + ")", "（真气）" + 真气名},
      {{奖励类型::论剑积分, 0, 1}, "天梯币", "论剑积分", "天梯币"},
      {{奖励类型::丹药, 305, 1}, "普罗通天果", "普罗通天果", "普罗通天果"},
      {{奖励类型::神树果实, 305, 1}, "", "", "通天果"},
      {{奖励类型::弟子经验卷, 0, 1}, "灵兽经验卷", "弟子经验卷", "灵兽经验卷"},
      {{奖励类型::公主商店积分, 0, 1}, "圣女积分", "圣女积分", "九九商店积分"},
      {{奖励类型::狂欢字, 3, 1}, "“剑”", "剑", "“剑”"},
      {{奖励类型::高人传授, 0, 1}, "", "", "大师指点"},
      {{-1, 0, 1}, "", "", ""},
  };
  for (const auto& [reward, bright, dark, cell] : cases) {
    // The loop shares its three expectations between all rows, so the trace names the kind that
    // failed.
    SCOPED_TRACE(reward.奖励类型);
    EXPECT_EQ(withoutMarkup(奖励Data::名字(reward)), bright);
    EXPECT_EQ(withoutMarkup(奖励Data::根据类型id获取name_深(reward.奖励类型, reward.奖励id, reward.奖励num)), dark);
    EXPECT_EQ(withoutMarkup(奖励格::名字(reward)), cell);
  }
}

TEST(RewardNames, ColoursFollowTheVariant) {
  const auto 亮金 = GameConfig::通过品质获取颜色参数(品质::金色);
  const auto 深金 = GameConfig::通过品质获取颜色参数_深色(品质::金色);
  EXPECT_EQ(奖励Data::根据类型id获取name(25, 0, 0), "<color=" + 亮金 + ">气海</color>");
  EXPECT_EQ(奖励Data::根据类型id获取name_深(25, 0, 0), "<color=" + 深金 + ">气海</color>");

  const auto& 道具 = GameConfig::get道具元Data(224).名字;
  // An item's bright name carries a fixed orange, while its dark name has no tag at all.
  EXPECT_EQ(奖励Data::根据类型id获取name(0, 224, 0), "<color=#FF8400>" + 道具 + "</color>");
  EXPECT_EQ(奖励Data::根据类型id获取name_深(0, 224, 0), 道具);
}

TEST(RewardNames, EveryKindHasAPictureOfItsOwn) {
  for (int kind = 0; kind <= static_cast<int>(奖励类型::澜墟宝箱); ++kind) {
    const 奖励展示Data reward(kind, 1, 1);
    // Kind -1 stands for an unknown kind. A quality icon, or an emblem unlike that one, is enough,
    // so two kinds sharing an emblem would still pass.
    EXPECT_TRUE(奖励格::品质图标(reward) || 奖励格::徽记(reward) != 奖励格::徽记({-1, 0, 0})) << kind;
  }
}
