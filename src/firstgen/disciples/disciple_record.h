// A disciple of the first generation: owned by the player (弟子Model::弟子List), or built afresh from the roster, or
// cached by the table of kinds (弟子数据C::get弟子元Data). It lives on the client alone and is never saved.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "disciples/lineup_state.h"
#include "engine/picture.h"
#include "firstgen/disciples/tendon_table.h"

namespace 武功Config {
struct 武功运行Data;
}
using 武功Config::武功运行Data;

enum class 弟子性别 { 男, 女 };
enum class 弟子品质 { 甲, 乙, 丙 };
enum class 根骨 { 无思无虑 };
// The int field 闭关属性 holds one of these, or −1 for none.
enum class 闭关属性 { 暴击 = 1, 闪避, 破招, 命中, 格挡, 防暴 };
inline constexpr int 无闭关属性 = -1;

// What has been spent on one disciple.
struct 消耗记录 {
  int 培养丹 = 0;
  int 潜力值 = 0;
  int 小还丹 = 0;
  int 大还丹 = 0;
  int 固元丹 = 0;
  int 根骨石 = 0;
  int num_武学消耗弟子魂魄 = 0;
  int num_易筋锻骨丸 = 0;
};

inline constexpr int 空槽 = -1;  // An empty art slot, or no equipment.

struct 弟子Data {
  int id = 0;  // −1 when the roster does not know the id asked for.
  std::string 名字{};
  std::string 弟子介绍{};
  弟子性别 性别 = 弟子性别::男;
  int 等级 = 0;  // The tables' records start at 1.
  int Now_经验 = 0;
  int max_经验 = 0;
  int each_经验 = 0;  // Only the tables' first max_经验 uses it.
  int 总经验值 = 0;
  float Hp总 = 0, Atk总 = 0, Def总 = 0, NeiL总 = 0;  // Start value, levels, breakthroughs and training.
  int 潜力值 = 0;
  int 弟子格数 = 1;  // Cells of the old lineup's grid.
  bool 是否选择格子 = false;
  bool 弟子页面是否选择 = false;
  int 闭关属性 = 0;
  float 初始血 = 0, 初始攻 = 0, 初始防 = 0, 初始内 = 0;          // At level 1.
  float 血量成长 = 0, 攻击成长 = 0, 防御成长 = 0, 内力成长 = 0;  // Per level.
  int 破招 = 0, 躲闪 = 0, 暴击 = 0, 格挡 = 0, 命中 = 0, 防暴 = 0;
  float 攻击透击 = 0, 内力透击 = 0, 防御透击 = 0, 耐攻透 = 0, 耐内透 = 0, 耐防透 = 0, 血透 = 0, 血穿 = 0;
  int 天攻 = 0, 地攻 = 0, 人攻 = 0, 天防 = 0, 地防 = 0, 人防 = 0;
  int 精妙 = 0, 急迅 = 0, 劲力 = 0, 拆招 = 0, 勘破 = 0, 卸力 = 0;
  消耗记录 消耗{};
  int 服用大还丹数max = 0, 服用小还丹数max = 0, 服用固元丹数max = 0;
  int 丹药hp = 0, 丹药atk = 0, 丹药def = 0, 丹药neili = 0;
  int 根骨等级 = 1;
  int each_根骨攻 = 31, each_根骨防 = 31, each_根骨血 = 39, each_根骨内 = 22;
  int each_根骨经验 = 120;  // A bone level needs each_根骨经验 × 根骨等级.
  int now_根骨经验 = 0;
  int 根骨hp = 0, 根骨atk = 0, 根骨def = 0, 根骨neili = 0;
  int 丹药破招 = 0, 丹药躲闪 = 0, 丹药暴击 = 0, 丹药格挡 = 0, 丹药命中 = 0, 丹药防暴 = 0;
  int 突破等级 = 0;
  int each_突破潜力 = 0, each_突破Hp = 0, each_突破Atk = 0, each_突破Def = 0, each_突破NeiLi = 0;
  int atk突破 = 0, hp突破 = 0, def突破 = 0, neiLi突破 = 0;  // Gained from breakthroughs so far.
  // The next breakthrough needs init_突破所需魂魄 + 突破等级 × each_突破所需魂魄 souls.
  int each_突破所需魂魄 = 15;
  int init_突破所需魂魄 = 0;
  int 武学等级 = 0;
  std::vector<易筋data> 弟子易筋数据 = 易筋Config::初始化弟子易筋数据();
  int atk易筋 = 0, def易筋 = 0, hp易筋 = 0, neili易筋 = 0;
  int 天赋武功id = 0;
  int 天赋武功唯一ID = 0;
  std::array<int, 3> 武功槽位id{空槽, 空槽, 空槽};
  int 武器唯一ID = 空槽, 饰品唯一ID = 空槽, 衣服唯一ID = 空槽;
  std::vector<int> 缘分id{};
  int 仙缘等级 = 0;  // Adds 100 × L + 1000 × (L / 10) hit points.
  int now仙缘经验 = 0;
  int max仙缘经验 = 0;
  int 记录消耗仙缘 = 0;
  int 许愿弟子id = 0;  // Whose soul wishing for this one grants at best.
  int 身价 = 0;
  int 行侠阶段 = 0;
  int 威望等级 = 0;
  弟子品质 品质 = 弟子品质::甲;
  ::上阵情况 上阵情况 = ::上阵情况::未上阵;
  根骨 根骨类型 = 根骨::无思无虑;
  int 易筋 = 0;
  std::shared_ptr<武功运行Data> 天赋武功{};     // Nothing sets it: screens show no innate art.
  std::vector<engine::Picture> List弟子icon{};  // Empty: no picture.
  std::vector<std::string> List弟子装备id{};
};

// The first-generation records are shared: whoever holds one sees every change to it.
using 弟子Ptr = std::shared_ptr<弟子Data>;
