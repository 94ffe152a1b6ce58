// The eight stages of tendon changing (易筋) that every first-generation disciple carries, and the items that train
// them. A stage unlocks once its conditions are met, rises through eight layers, and is then complete.
#pragma once

#include <array>
#include <string>
#include <vector>

// Which stat an increase goes to. The first four are the base stats Hp总, Atk总, Def总 and NeiL总.
enum class 增加属性枚举 {
  Hp,
  ATK,
  Def,
  NeiLi,
  破招,
  躲闪,
  暴击,
  格挡,
  命中,
  防暴,
  攻击透击,
  内力透击,
  防御透击,
  耐攻透,
  耐内透,
  耐防透,
  血透,
  血穿,
  天攻,
  地攻,
  人攻,
  天防,
  地防,
  人防,
  精妙,
  急迅,
  劲力,
  拆招,
  勘破,
  卸力,
  潜力值
};

// What a condition of a stage counts: the level, the stages completed, the breakthroughs, the fame.
enum class 易筋更新枚举 { 弟子等级, 易筋领悟, 弟子突破等级, 弟子声望 };
enum class 易筋满足枚举 { 未领悟, 领悟, 已修炼完成 };

struct 易筋提升类 {
  int num_数值 = 0;
  增加属性枚举 易筋提升属性{};
};

// An item that gives tendon experience, and how many of it are chosen.
struct 易筋提升data {
  int id道具 = -1;
  int 提升数值 = 0;  // Experience per item.
  int 总数量 = 0;
};

struct 易筋data {
  int id易筋 = -1;                        // 100 to 107.
  std::array<std::string, 2> 易筋name{};  // The stage, and its move.
  int Now_修炼进度 = 0;                   // Within the current layer.
  int Max_初始修炼进度 = 0;               // Layer L needs Max_初始修炼进度 + each_修炼进度 × L.
  int each_修炼进度 = 0;
  int Now易筋等级 = 0;  // Layers gained.
  int Max易筋等级 = 0;
  int 满足条件长度 = 0;
  std::vector<float> 满足数值{};
  std::vector<std::string> 满足数值介绍{};
  std::vector<bool> 是否满足条件{};  // A condition once met stays met.
  易筋满足枚举 易筋修炼情况 = 易筋满足枚举::未领悟;
  std::array<易筋提升类, 8> 提升属性{};  // What each layer adds.
  std::vector<易筋更新枚举> 满足条件类型{};
};

namespace 易筋Config {

// A new record of a stage; for an id outside 100 to 107, one whose id易筋 is −1 and nothing else is set.
易筋data get易筋data(int id);

// The eight stages, locked, as a new disciple has them.
std::vector<易筋data> 初始化弟子易筋数据();

// Item 1001 gives 5 experience apiece; any other id gives {−1, 0, 0}.
易筋提升data get易筋提升data(int id);

inline std::vector<易筋提升data> 易筋可提升道具;

// Refills the list with the one item that can be chosen.
void 初始化易筋可提升道具();
std::vector<易筋提升data>& 返回易筋可提升道具数据();

}  // namespace 易筋Config
