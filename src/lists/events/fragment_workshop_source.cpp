/*
 * Reads the workshop's counters and its offers, and tells what each offer gives, takes and
 * charges. An offer carries only its type; 类型条件 looks the amounts and the price up from it at
 * every call, and yields zeros for an unknown type.
 */
#include "lists/events/fragment_workshop_source.h"

#include <array>

#include <fmt/core.h>

#include "data/qi_table.h"
#include "engine/checked.h"

namespace {

using 碎片行 = 碎片坊数据::运行data_;

constexpr int 行数 = 6;

struct 条件 {
  int 给出 = 0, 收取 = 0, 元宝 = 0;
};

条件 类型条件(int 类型) {
  // Type 4 sits at index 3: it gives 1, takes 1 and costs 150 元宝. Types 1 to 3 cost none, which
  // 元宝开关 relies on.
  constexpr std::array<条件, 6> 表{{{2, 3, 0}, {1, 2, 0}, {2, 4, 0}, {1, 1, 150}, {2, 2, 300}, {3, 3, 450}}};
  return 类型 >= 1 && 类型 <= engine::count(表) ? 表.at(类型 - 1) : 条件{};
}

std::string 碎片名字(int 真气ID, int 数量) {
  return fmt::format("{}(真气碎片) x{}", 真气数据::查看元数据(真气ID).真气名字, 数量);
}

}  // namespace

int 碎片行::兑换数量() const { return 类型条件(兑换类型).给出; }
int 碎片行::需求数量() const { return 类型条件(兑换类型).收取; }
int 碎片行::需求元宝() const { return 类型条件(兑换类型).元宝; }

const engine::Properties& 碎片行::properties() const {
  static const auto table = engine::propertiesOf<碎片行>({
      {"元宝开关", &碎片行::元宝开关},
      {"T所需元宝", &碎片行::需求元宝},
      {"T兑换碎片名字", [](const 碎片行& 行) { return 碎片名字(行.兑换真气ID, 行.兑换数量()); }},
      {"T所需碎片名字", [](const 碎片行& 行) { return 碎片名字(行.需求真气ID, 行.需求数量()); }},
      {"T购买文字", [](const 碎片行& 行) { return 行.购买情况 != 0 ? "已兑换" : "兑换"; }},
  });
  return table;
}

// The counters are kept only once every offer behind them has been read.
void 碎片坊数据::设置返回数据_(Reply& reply) {
  // Braces evaluate from left to right, so the reads follow the reply's order. The third counter
  // is the 32-bit one.
  const std::array 计数{reply.u8(), reply.u8(), reply.i32(), reply.u8(), reply.u8(), reply.u8()};
  for (int i = 0; i < 行数; ++i) {
    auto 行 = std::make_shared<碎片行>();
    行->序号 = i;
    行->兑换真气ID = reply.i16();
    行->需求真气ID = reply.i16();
    行->兑换类型 = reply.u8();
    行->购买情况 = reply.u8();
    运行list.push_back(行);
  }
  今日已免费刷新次数 = 计数.at(0);
  碎片坊增加免费次数 = 计数.at(1);
  元宝刷新次数 = 计数.at(2);
  怒气值 = 计数.at(3);
  玲珑王猜拳开启状态 = 计数.at(4) == 1;
  杠杆 = 计数.at(5);
}
