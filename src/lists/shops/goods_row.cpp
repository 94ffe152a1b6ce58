/*
 * Names and describes the goods of the exchange shops. The goods' type decides which table the
 * description comes from, and 兑换ID is the key into it. Qi and manuals have no ready text, so
 * theirs is put together from their bonus values. Shops change single texts by overriding the
 * virtual ones.
 */
#include "lists/shops/goods_row.h"

#include <fmt/core.h>

#include "core/rewards/reward_cell.h"
#include "core/rewards/reward_data.h"
#include "data/art_table.h"
#include "data/game_config.h"
#include "data/manual_bonus.h"
#include "data/qi_table.h"
#include "engine/checked.h"

using fmt::format;

奖励列表 兑换商品行::所得(int 次数) const { return 多次所得(商品(), 次数); }

std::string 兑换商品行::兑换物名字() const { return format("{} x{}", 奖励Data::名字(商品()), 奖励格::数量(商品())); }

std::string 兑换商品行::T简介() const {
  using namespace GameConfig;
  switch (商品().类型()) {
    // The item table is indexed by ID, so the range is checked before the lookup.
    case 奖励类型::道具: return 兑换ID >= 0 && 兑换ID < engine::count(道具配置) ? get道具元Data(兑换ID).描述 : "";
    case 奖励类型::装备: return get装备元Data(兑换ID).描述;
    case 奖励类型::武功: return 武功Config::查看元数据(兑换ID).简介;
    case 奖励类型::弟子魂魄: return 弟子config.contains(兑换ID) ? get弟子元Data(兑换ID).弟子介绍 : "";
    // This call is virtual, so a row type that adds to the qi text has its own version shown here.
    case 奖励类型::真气: return 真气描述文字();
    case 奖励类型::武功秘诀: return 秘诀加成文字();
    case 奖励类型::觉醒令: return format("用于激活{}的天性词条", 获取弟子元数据_名字(兑换ID));
    default: return "";
  }
}

std::string 兑换商品行::秘诀加成文字() const {
  using namespace 秘诀数据C;
  using enum 秘诀加成;
  // The last digit of the ID picks the value in each bonus table: ID 34 uses entry 4. A negative
  // ID leaves a negative remainder, which the next line turns away.
  const int q = 兑换ID % 10;
  if (q < 0 || q >= engine::count(极基础值)) return "";
  // For a manual the amount field holds the bonus kind. A value outside the enum matches no case
  // and ends in the empty text below.
  switch (static_cast<秘诀加成>(兑换数量)) {
    case 极攻: return format("每级增加攻击{}%", 极基础值.at(q));
    case 极防: return format("每级增加防御{}%", 极基础值.at(q));
    case 极血: return format("每级增加血量{}%", 极基础值.at(q));
    case 极法: return format("每级增加法攻{}%", 极基础值.at(q));
    case 增攻: return format("每级增加攻击{}", 增基础值.at(q));
    case 增防: return format("每级增加防御{}", 增基础值.at(q));
    case 增血: return format("每级增加血量{}", 增基础值.at(q));
    case 增法: return format("每级增加法攻{}", 增基础值.at(q));
    case 回命: return format("将造成伤害的{}%回复自身生命", 回命基础值.at(q));
    case 精通: return format("每级增加精通{}%", 精通基础值.at(q));
    case 剑仙: return format("每级增加攻击力{}%", 剑仙基础值.at(q));
    case 暴伤: return format("每级增加暴击所造成伤害{}%", 爆伤基础值.at(q));
    case 透击: return format("每级附加{}%攻击力的无视防御伤害", 透击基础值.at(q));
    case 强度: return format("每级增加强度{}", 强度基础值.at(q));
    case 发动: return format("每级增加技能发动{}", 发动基础值.at(q));
  }
  return "";
}

std::string 兑换商品行::真气描述文字() const {
  using enum 真气加成类型;
  if (!真气数据::真气元数据配置.contains(兑换ID)) return "";
  const auto& 真气 = 真气数据::查看元数据(兑换ID);
  std::string 文字 = "每级";
  // A qi has two bonus slots, and each can add its part. Percentages are held in tenths, flat
  // values as they are: 攻 with 120 and 攻透 with 30 give "每级+攻击120 +透击3% ".
  if (真气.类型0 == 加伤) 文字 += format("加伤{}% ", 真气.真气加成0 / 10);
  if (真气.类型1 == 减伤) 文字 += format("减伤{}% ", 真气.真气加成1 / 10);
  if (真气.类型0 == 攻) 文字 += format("+攻击{} ", 真气.真气加成0);
  if (真气.类型0 == 防) 文字 += format("+防御{} ", 真气.真气加成0);
  if (真气.类型0 == 血) 文字 += format("+血量{} ", 真气.真气加成0);
  if (真气.类型0 == 内) 文字 += format("+法力{} ", 真气.真气加成0);
  // The range test relies on the enum keeping the piercing kinds together, from 攻透 to 血透.
  if (真气.类型1 >= 攻透 && 真气.类型1 <= 血透) 文字 += format("+透击{}% ", 真气.真气加成1 / 10);
  return 文字;
}

const engine::Properties& 兑换商品行::properties() const {
  // The pointers name virtual functions, so a derived row's override is reached through this table
  // too.
  static const auto table = engine::propertiesOf<兑换商品行>({
      {"兑换序号", &兑换商品行::兑换序号},
      {"兑换物名字", &兑换商品行::兑换物名字},
      {"T简介", &兑换商品行::T简介},
      {"秘诀加成文字", &兑换商品行::秘诀加成文字},
      {"真气描述文字", &兑换商品行::真气描述文字},
  });
  return table;
}
