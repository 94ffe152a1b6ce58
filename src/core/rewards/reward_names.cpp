/*
 * Builds a reward's name, with its colour markup, from kind and id. Both public lookups go through
 * 命名, which picks the bright or the dark helpers once at the top and then words each kind in one
 * switch. Not every kind uses that choice: some names are plain text, and some are worded
 * differently in the two sets.
 */
#include "core/rewards/reward_data.h"
#include "core/rewards/reward_wording.h"
#include "data/art_table.h"
#include "data/game_config.h"
#include "engine/markup.h"

using engine::colored;
using namespace 奖励措辞;

namespace {

// Only the bright wording colours items 224 to 226; other items come out plain, whatever their
// quality.
std::string 道具名(int id, bool 深) {
  const auto& 名字 = GameConfig::get道具元Data(id).名字;
  return !深 && id >= 224 && id <= 226 ? colored("#FF8400", 名字) : 名字;
}

// Only the grade is coloured, not the name. For an id without a row the grade is empty and the
// name reads "无".
std::string 带品级的真气名(int id, bool 加括号) {
  const 真气名 真气(id);
  return colored(真气.颜色, 真气.品级) + (加括号 ? "(" + 真气.名字 + ")" : 真气.名字);
}

std::string 命名(奖励类型 类型, int id, int 加成类型, bool 深) {
  const auto 上色 = 深 ? 深色 : 亮色;
  const auto 弟子名 = 深 ? GameConfig::获取弟子元数据_名字带颜色_深色 : GameConfig::获取弟子元数据_名字带颜色;
  const auto 装备名 = 深 ? GameConfig::获取装备_名字带颜色_深色 : GameConfig::获取装备_名字带颜色;
  const auto 武功名 = 深 ? 武功Config::获取武功_名字带颜色_深色 : 武功Config::获取武功_名字带颜色;
  const auto 金 = [&](std::string_view 文字) { return 上色(品质::金色, 文字); };

  using enum 奖励类型;
  switch (类型) {
    case 道具: return 道具名(id, 深);
    case 装备: return 装备名(id);
    case 武功: return 武功名(id);
    case 银两: return "碧玉";
    case 元宝: return "紫灵石";
    case 金叶子: return "蓝灵石";
    case 弟子魂魄: return 弟子名(id) + "(魂魄)";
    case 参悟经验: return "仙术参悟经验";
    case 功力: return "功力点";
    // The last digit is shown as it stands: 12343 gives the name of art 1234 and "残章3".
    case 武功残章: return fmt::format("{}残章{}", 武功名(id / 10), id % 10);
    case 甲真气:
    case 乙真气: return 带品级的真气名(id, false);
    case 论剑积分: return 深 ? "论剑积分" : "天梯币";
    case 丹药: return 丹药名(id);
    case 真气: return 带品级的真气名(id, true);
    case 武功秘诀: return 武功名(id / 10) + 秘诀标签(id, 加成类型, "秘诀");
    case 秘诀令: return 金("秘诀令");
    case 岚誉点: return 金("岚誉点");
    case 觉醒令: return 弟子名(id) + "觉醒令";
    case 天外天积分: return 金("天外天积分");
    case 弟子: return 深 ? 弟子名(id) : GameConfig::获取弟子元数据_名字(id);
    case 宗门令牌: return 深 ? "宗门令牌" : 金("宗门令牌");
    case 弟子经验卷: return 深 ? "弟子经验卷" : 金("灵兽经验卷");
    case 真气碎片: return "(真气碎片)" + 真气名(id).带颜色();
    case 气海: return 金("气海");
    case 公主商店积分: return 金("圣女积分");
    case 狂欢金令: return 狂欢金令名();
    case 狂欢令: return 狂欢令名();
    case 狂欢字: return 金(深 ? 狂欢集字(id) : "“" + 狂欢集字(id) + "”");
    case 锁妖塔积分: return 金("锁妖塔积分");
    case 蝶谷积分: return 金("蝶谷积分");
    case 澜墟宝箱: return 金("澜墟宝箱");
    // A number that is no known kind also ends here, since the public lookups cast their int
    // unchecked.
    default: return "";
  }
}

}  // namespace

std::string 奖励Data::根据类型id获取name(int 类型, int id, int 秘诀加成类型) {
  return 命名(static_cast<奖励类型>(类型), id, 秘诀加成类型, false);
}

std::string 奖励Data::根据类型id获取name_深(int 类型, int id, int 秘诀加成类型) {
  return 命名(static_cast<奖励类型>(类型), id, 秘诀加成类型, true);
}

std::string 奖励Data::奖励转string(const 奖励列表& 奖励list) {
  std::string 文本;
  // Each entry ends with a space, the last included, and an empty list gives an empty string.
  for (const auto& 奖励 : 奖励list) 文本 += fmt::format("{}*{} ", 名字(奖励), 奖励.奖励num);
  return 文本;
}
