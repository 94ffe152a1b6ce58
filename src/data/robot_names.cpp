#include "data/robot_names.h"

#include <numeric>

namespace GameConfig {
namespace {

// Changing either list renames every robot.
// clang-format off
constexpr const char* 前缀[] = {
    "紫霄", "寒江", "赤焰", "青云", "玄冰", "落霞", "惊雷", "苍梧", "碧海", "流沙", "天璇", "白鹿",
    "幽篁", "金乌", "断岳", "星河", "昆仑", "烟雨", "烈阳", "孤鸿", "太虚", "松风", "北辰", "丹霞",
    "沧浪", "飞雪", "蓬莱", "墨麟", "长风", "冷月", "扶桑", "铁骨", "凌波", "九霄", "灵犀", "暮云",
    "伏虎", "瑶光", "洞庭", "游龙", "焚天", "清泉", "无极", "栖凤", "大漠", "玉衡", "归元", "啸月",
    "青丘", "逐日", "听涛", "鸣鹤", "厚土", "摘星", "云梦", "破军", "翠微", "御风", "南离", "霜华",
    "盘蛟", "若水", "千嶂", "朝露", "玄黄", "流萤", "问天",
};

constexpr const char* 后缀[] = {
    "剑宗", "山庄", "逍遥散人", "仙府", "神殿", "驭兽山庄", "书院", "真人", "十三楼", "道场",
    "万象天宫", "剑客", "灵谷", "门", "百炼刀盟", "别院", "洞天", "九转丹宗", "圣地", "居士",
    "镇妖古塔", "水榭", "小剑仙", "刀盟", "七星剑阁", "天宫", "隐者", "护法天尊", "福地", "剑阁",
    "八荒战堂", "世家", "御灵宗", "龙庭", "五行道观", "草堂", "游侠", "太上长老", "派", "禅院",
    "万兽灵山", "仙子", "古寨", "四海商会", "神教", "藏经楼", "三清仙府", "镖局", "老祖", "六合剑派",
};
// clang-format on

// With coprime lengths, stepping through both lists at once repeats no pair before all pairs are used.
static_assert(std::gcd(std::size(前缀), std::size(后缀)) == 1);

}  // namespace

const std::array<std::string, 1500> 论剑机器人名字 = [] {
  std::array<std::string, 1500> 名字;
  for (std::size_t i = 0; i < 名字.size(); ++i)
    名字[i] = std::string(前缀[i % std::size(前缀)]) + 后缀[i % std::size(后缀)];
  return 名字;
}();

}  // namespace GameConfig
