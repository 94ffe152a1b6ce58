/*
 * Turns a reward's kind and id into what a cell draws. 显示图标 asks 品质图标 first and falls back to 徽记
 * for a kind without an icon, so one of the two nodes is shown and the other hidden. 名字 words many
 * kinds itself and hands the remainder to 奖励Data::名字.
 */
#include "core/rewards/reward_cell.h"

#include "core/rewards/reward_data.h"
#include "core/rewards/reward_wording.h"
#include "core/ui/quality_icon.h"
#include "data/art_table.h"
#include "data/game_config.h"

using namespace 奖励措辞;

namespace {

std::string 道具名(int id) {
  const auto& 道具 = GameConfig::get道具元Data(id);
  return 道具.道具品质 == 道具品质::白 ? 道具.名字 : GameConfig::获取道具名字带颜色(id);
}

std::string 装备名(int id, const std::string& 后缀 = "") {
  const auto& 装备 = GameConfig::get装备元Data(id);
  return 深色(装备.品质, 装备.名字 + 后缀);
}

std::string 武功名(int id, const std::string& 后缀 = "") {
  const auto& 武功 = 武功Config::查看元数据(id);
  return 深色(武功.品质, 武功.武功名字 + 后缀);
}

// Some choice chests offer disciples that have no row.
std::string 弟子名(int id, const std::string& 后缀 = "") {
  // The suffix is kept, so the souls of a disciple without a row read "无魂魄".
  if (!GameConfig::弟子config.contains(id)) return "无" + 后缀;
  const auto& 弟子 = GameConfig::get弟子元Data(id);
  return 深色(弟子.品质, 弟子.名字 + 后缀);
}

}  // namespace

std::optional<奖励格::图标> 奖励格::品质图标(const 奖励展示Data& 奖励) {
  const int id = 奖励.奖励id;
  using enum 奖励类型;
  switch (奖励.类型()) {
    case 弟子:
    case 弟子魂魄: return 图标{0, id};
    case 装备:
    case 装备碎片: return 图标{1, id};
    case 武功: return 图标{2, id};
    // Both ids are the art's id times ten plus a last digit, so 12345 shows the icon of art 1234.
    case 武功残章:
    case 武功秘诀: return 图标{2, id / 10};
    case 道具: return 图标{3, id};
    case 丹药:
    case 神树果实: return 图标{6, id};
    case 参悟经验: return 图标{7, id};
    case 论剑积分: return 图标{8, id};
    case 银两: return 图标{9, id};
    case 金叶子: return 图标{10, id};
    case 元宝: return 图标{11, id};
    default: return std::nullopt;
  }
}

engine::Picture 奖励格::徽记(const 奖励展示Data& 奖励) {
  // A kind with no picture of its own gets the shared one, so its cell is not left blank.
  const auto 图 = engine::findPicture(fmt::format("pic/奖励/{}", 奖励.奖励类型));
  return 图 ? 图 : engine::Picture{"pic/奖励/未知"};
}

std::string 奖励格::名字(const 奖励展示Data& 奖励) {
  const int id = 奖励.奖励id;
  using enum 奖励类型;
  switch (奖励.类型()) {
    case 道具: return 道具名(id);
    case 装备: return 装备名(id);
    case 武功: return 武功名(id);
    case 弟子魂魄: return 弟子名(id, "魂魄");
    case 参悟经验: return "参悟经验";
    case 功力: return "功力";
    // The stored digit counts from 0 and the label from 1: 12340 is art 1234 with "(残章1)".
    case 武功残章: return 武功名(id / 10, fmt::format("(残章{})", id % 10 + 1));
    case 甲真气:
    case 真气: return "（真气）" + 真气名(id).带颜色();
    case 乙真气: return "（真气）" + 真气名(id).带颜色() + "（乙真气）";
    case 丹药: return 亮色(品质::金色, 丹药名(id));
    case 装备碎片: return 装备名(id, "(碎片)");
    // For a manual 奖励num is the bonus kind, which goes into the label here; 数量 shows 1 instead.
    case 武功秘诀: return 武功名(id / 10) + 秘诀标签(id, 奖励.奖励num, "");
    case 秘诀令:
    case 岚誉点:
    case 天外天积分:
    // None of these four is a manual, so the bonus argument 0 goes unread.
    case 气海: return 奖励Data::根据类型id获取name_深(奖励.奖励类型, id, 0);
    case 弟子: return 弟子名(id);
    case 宗门令牌: return 深色(品质::金色, "宗门令牌");
    case 弟子经验卷: return 深色(品质::金色, "灵兽经验卷");
    case 公主商店积分: return 深色(品质::金色, "九九商店积分");
    case 高人传授: return 亮色(品质::紫色, "大师指点");
    case 体力: return "体力";
    case 神树果实: return 亮色(品质::金色, 果实名(id));
    default: return 奖励Data::名字(奖励);
  }
}

void 奖励格::显示图标(const engine::Node& 格, const 奖励展示Data& 奖励) {
  const auto 图标 = 品质图标(奖励);
  格.descendant("品质图").show(图标.has_value());
  格.descendant("徽记").show(!图标);
  if (图标) 格.descendant("品质图").get<通用品质图显示>().初始化(图标->类型, 图标->ID);
  else 格.image("徽记").set(徽记(奖励));

  auto* 详情 = 格.find<查看物品详情>();
  if (!详情) return;
  详情->ID = 奖励.奖励id;
  // The type is written in every case, so a cell that is filled again does not keep the kind of
  // its former reward.
  if (奖励.类型() == 奖励类型::装备) 详情->类型 = 查看物品详情::装备;
  else if (奖励.类型() == 奖励类型::武功) 详情->类型 = 查看物品详情::武功;
  else 详情->类型 = -1;
}
