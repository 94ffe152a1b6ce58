/*
 * Keeps a hand of dice sorted by face after each throw or re-roll, and the counters for merit,
 * familiarity and daily throws beside it.
 */
#include "firstgen/server_screens/life_dice.h"

#include <algorithm>

#include "engine/random.h"

骰子data::骰子data(int 面) : 骰子数(面), 是否桃子(面 == 1) {}

// The upper bound is exclusive, so faces run from 1 to 6.
骰子data 续命Model::掷一颗() { return 骰子data(engine::random().range(1, 7)); }

void 续命Model::新投掷骰子() {
  骰子数据List.clear();
  for (int i = 0; i < 6; ++i) 骰子数据List.push_back(掷一颗());
  骰子排序(骰子数据List);
}

void 续命Model::改命骰子() {
  for (auto& 骰子 : 骰子数据List) {
    if (!骰子.是否桃子) 骰子 = 掷一颗();
  }
  骰子排序(骰子数据List);
}

int 续命Model::返回桃子数() const { return static_cast<int>(std::ranges::count_if(骰子数据List, &骰子data::是否桃子)); }

// An insertion sort: a die passes its predecessor only while its face is strictly smaller, so equal faces keep their
// order.
void 骰子排序(std::vector<骰子data>& 骰子) {
  for (std::size_t i = 1; i < 骰子.size(); ++i) {
    for (std::size_t j = i; j > 0 && 骰子.at(j).骰子数 < 骰子.at(j - 1).骰子数; --j)
      std::swap(骰子.at(j), 骰子.at(j - 1));
  }
}

void 续命Model::add熟络度(int num) {
  当前熟络度 += num;
  // The cost is taken at the old level, before the level rises: level 1 holding 8 and gaining 5
  // has 13, pays 10 and becomes level 2 with 3.
  if (Tool计算熟络度等级::check熟络度(熟络度等级, static_cast<float>(当前熟络度)) >= 0) {
    当前熟络度 -= Tool计算熟络度等级::获取下一级熟络度(熟络度等级);
    ++熟络度等级;
  }
}

int 续命Model::get下一级熟络度() const { return Tool计算熟络度等级::获取下一级熟络度(熟络度等级); }

bool 续命Model::use善恶值(int num) {
  if (善恶值 < num) return false;
  善恶值 -= num;
  return true;
}

void 续命Model::更新今日抛投次数() {
  今日可抛投次数 = 5;
  免费改运次数 = 5;
}
