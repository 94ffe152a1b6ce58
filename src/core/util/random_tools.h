// Choosing by weight, shuffling and picking. These only choose what is shown.
#pragma once

#include <utility>
#include <vector>

#include "engine/checked.h"
#include "engine/random.h"

struct 随机data {
  int id = 0;
  int 权重 = 0;
};

namespace PublicC {

// An id, each as likely as its weight, or -1 when the weights add up to 0.
int 根据权重抽一个(const std::vector<随机data>& 抽卡列表, engine::Random& random = engine::random());

}  // namespace PublicC

namespace Tool计算权重 {

int get总权重(const std::vector<int>& 权重array);
int get随机的index(const std::vector<int>& 权重array);  // 1 when the weights add up to 0.

}  // namespace Tool计算权重

namespace Tool处理Dic工具 {

template <class List>
void Swap(List& x, int index1, int index2) {
  std::swap(x.at(index1), x.at(index2));
}

template <class List>
List& SortRandom(List& x) {
  for (int i = engine::count(x) - 1; i > 0; --i) Swap(x, i, engine::random().range(0, i + 1));
  return x;
}

// All of them, shuffled, when there are no more than `count`.
template <class List>
std::vector<typename List::value_type> GetRandomChilds(const List& x, int count) {
  std::vector<typename List::value_type> picked(x.begin(), x.end());
  SortRandom(picked);
  while (!picked.empty() && engine::count(picked) > count) picked.pop_back();
  return picked;
}

template <class List>
typename List::value_type getRandomOne(const List& list) {
  return list.at(engine::random().range(0, engine::count(list)));
}

template <class Map>
Map RandomValues(const Map& dict, int count) {
  std::vector<typename Map::key_type> keys;
  for (const auto& entry : dict) keys.push_back(entry.first);
  Map picked;
  for (const auto& key : GetRandomChilds(keys, count)) picked.emplace(key, dict.at(key));
  return picked;
}

}  // namespace Tool处理Dic工具
