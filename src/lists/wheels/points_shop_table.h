// The two wheels' prices and segments, and the ten goods of the points shop, priced in 天元 points.
#pragma once

#include <array>
#include <string>

namespace 香香商店 {

inline constexpr int 每日上限次数 = 10;
// By the spin's number today; the first is free, and the last entry only shows once the wheel is used up.
inline constexpr std::array 消耗元宝ary = {0, 10, 10, 15, 15, 20, 20, 25, 25, 30, 30};
// What each of the eight segments of the two wheels carries.
inline constexpr std::array 培养丹对应数量 = {3, 6, 3, 4, 2, 4, 1, 5};
inline constexpr std::array 功力对应数量 = {2, 3, 6, 2, 1, 3, 5, 4};

enum class 限制 { 无, 每天, 每周, 每月, 终身 };

struct 商品 {
  const char* 名字;
  int 兑换价格;
  限制 限制类型;
  int 限制次数;
};

// clang-format off
inline constexpr std::array<商品, 10> 商品表 = {{
    // 名字              价格  限制            次数
    {"碧玉",             1,    限制::无,     0},
    {"十年玄蛇胆",       60,   限制::每天,   1},
    {"运气丹",           80,   限制::每天,   1},
    {"培养丹",           400,  限制::每天,   1},
    {"炼形铁",           50,   限制::每天,   5},
    {"百年玄蛇胆",       600,  限制::每周,   1},
    {"培养丹",           3600, 限制::终身,   1},
    {"千年玄蛇胆",       5588, 限制::终身,   1},
    {"芳香仙子(魂魄)",   400,  限制::每天,   1},
    {"芳香仙子(觉醒令)", 400,  限制::每天,   1},
}};
// clang-format on

// "无兑换限制", or "每天3次" with the exchanges left.
std::string 限制文字(int index, int 已兑换次数);
std::string 描述(int index);

// What the client adds to its own stores once the server has taken the points.
void 本地入账(int index);

}  // namespace 香香商店
