// Build switches, per-level constants, VIP titles and the level-up factors.
#pragma once

#include <array>
#include <string>

namespace GameConfig {

// With false the battle screen opens but plays no report.
inline constexpr bool 战斗测试版本 = true;
// The review build hides the VIP label, registration and several skip and extra-attempt buttons.
inline constexpr bool 送审包 = false;

// Seconds over which a draw's result is typed out; the tavern sets it to 0 while animations are skipped.
inline float 抽卡时间 = 1.0f;

inline constexpr int 掌门诀每级攻击加成 = 18;
inline constexpr int 掌门诀每级防御加成 = 12;
inline constexpr int 掌门诀每级血量加成 = 25;
inline constexpr int 掌门诀每级内力加成 = 20;
inline constexpr int 掌门诀每级抗加成 = 10;
inline constexpr int 掌门诀每级伤加成 = 10;

inline constexpr int 弟子每级闭关增加的二级属性值_暴击_闪避_格挡 = 80;
inline constexpr int 弟子每级闭关增加的二级属性值_防暴_命中_破招 = 65;

inline constexpr int 飞升增加攻成长 = 20;
inline constexpr int 飞升增加防成长 = 20;
inline constexpr int 飞升增加血成长 = 20;
inline constexpr int 飞升增加内成长 = 20;

inline const std::string 元宝不足提示 = "元宝不足";
// The module name of the battle screen.
inline const std::string 战斗模块字符串 = "战斗";

// Entry k is the title of VIP level k + 1.
inline constexpr std::array<const char*, 14> vip对应称号 = {"练气", "筑基", "金丹", "元婴", "化神", "炼虚", "大能",
                                                            "渡劫", "大乘", "准圣", "仙王", "天尊", "混元", "永恒"};

// The title in its colour tag; a level outside the table takes the nearest title.
std::string 通过vip等级获取称号(int vip等级);

// By disciple level: what a kind's 一级升级经验 is multiplied by to leave that level.
extern const std::array<float, 291> 升级经验倍数;

// The entry of 升级经验倍数 nearest to the level.
float get升级经验倍数(int 弟子等级);

}  // namespace GameConfig
