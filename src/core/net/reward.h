// A reward: what the server grants, and how a reply lists it.
#pragma once

#include <vector>

class Reply;

// clang-format off
enum class 奖励类型 {
  道具, 装备, 武功, 银两, 元宝, 金叶子, 弟子魂魄, 参悟经验, 功力, 武功残章,                              // 0
  甲真气, 乙真气, 论剑积分, 丹药, 装备碎片, 真气, 武功秘诀, 秘诀令, 岚誉点, 觉醒令,                      // 10
  天外天积分, 弟子, 宗门令牌, 弟子经验卷, 真气碎片, 气海, 公主商店积分, 狂欢金令, 狂欢令, 狂欢字,        // 20
  锁妖塔积分, 蝶谷积分, 高人传授, 体力, 神树果实, 澜墟宝箱,                                              // 30
};
// clang-format on

struct 奖励展示Data {
  int 奖励类型 = 0;  // Whatever the server sent, so not always a known kind.
  int 奖励id = 0;
  int 奖励num = 0;  // For a 武功秘诀, its bonus kind.

  constexpr 奖励展示Data() = default;
  constexpr 奖励展示Data(int 类型, int id, int num) : 奖励类型(类型), 奖励id(id), 奖励num(num) {}
  constexpr 奖励展示Data(::奖励类型 类型, int id, int num) : 奖励展示Data(static_cast<int>(类型), id, num) {}

  constexpr ::奖励类型 类型() const { return static_cast<::奖励类型>(奖励类型); }
  bool operator==(const 奖励展示Data&) const = default;
};

using 奖励列表 = std::vector<奖励展示Data>;

// What that many exchanges of a reward bring. Manuals come one by one, having no amount to multiply.
奖励列表 多次所得(const 奖励展示Data& 奖励, int 次数);

namespace 解析返回字节工具 {

// One record of seven bytes: kind, id, amount.
奖励展示Data 读取奖励(Reply& reply);

// A count byte and its records. Empty, with the cursor unmoved, when the reply is no success.
奖励列表 通用奖励list返回处理(Reply& reply);

}  // namespace 解析返回字节工具
