/*
 * Looks up a bonus kind's name and wording in one table indexed by the enum's value. Rows do not
 * store their kind, so a misplaced row would silently describe another.
 */
#include "data/manual_bonus.h"

#include <string_view>

#include <fmt/core.h>

namespace 秘诀数据C {
namespace {

struct 加成配置 {
  std::string_view 名字;
  基础值表 基础值;
  std::string_view 描述;
};

// In the order of 秘诀加成.
constexpr auto 加成表 = std::to_array<加成配置>({
    {"极攻", 极基础值, "增加攻击{}%"},
    {"极防", 极基础值, "增加防御{}%"},
    {"极血", 极基础值, "增加血量{}%"},
    {"极法", 极基础值, "增加法攻{}%"},
    {"增攻", 增基础值, "增加攻击{}"},
    {"增防", 增基础值, "增加防御{}"},
    {"增血", 增基础值, "增加血量{}"},
    {"增法", 增基础值, "增加法攻{}"},
    {"回命", 回命基础值, "增加回命{}%"},
    {"精通", 精通基础值, "增加精通{}%"},
    {"剑仙", 剑仙基础值, "增加攻击力{}%"},
    {"暴伤", 爆伤基础值, "增加暴击所造成伤害{}%"},
    {"透击", 透击基础值, "附加{}%攻击力的无视防御伤害"},
    {"强度", 强度基础值, "增加强度{}"},
    {"发动", 发动基础值, "增加技能发动{}"},
});

// The unsigned cast turns a negative value into a huge one, so one comparison covers both ends.
bool 已知(秘诀加成 类型) { return static_cast<std::size_t>(类型) < 加成表.size(); }

}  // namespace

std::string 加成名字(秘诀加成 类型) {
  const int 序号 = static_cast<int>(类型);
  return 已知(类型) ? std::string(加成表.at(序号).名字) : std::to_string(序号);
}

std::string 加成描述(秘诀加成 类型, 品质 秘诀品质) {
  // Each value table ends at blue, so lower qualities must return before at() would throw.
  if (!已知(类型) || 秘诀品质 > 品质::蓝色) return "";
  const auto& 加成 = 加成表.at(static_cast<int>(类型));
  return fmt::format(fmt::runtime(加成.描述), 加成.基础值.at(static_cast<int>(秘诀品质)));
}

}  // namespace 秘诀数据C
