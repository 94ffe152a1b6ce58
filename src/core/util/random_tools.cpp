/*
 * Picks an entry with a chance proportional to its weight. Both public draws share one helper and
 * differ in what they return when no entry is hit.
 */
#include "core/util/random_tools.h"

#include <numeric>
#include <optional>

namespace {

std::optional<int> drawByWeight(const std::vector<int>& weights, engine::Random& random) {
  int rest = random.range(0, Tool计算权重::get总权重(weights));
  for (int index = 0; index < engine::count(weights); ++index) {
    // With weights {2, 3}, a roll of 2 leaves 0, then −3, so index 1 is drawn.
    rest -= weights.at(index);
    if (rest < 0) return index;
  }
  return std::nullopt;
}

}  // namespace

int PublicC::根据权重抽一个(const std::vector<随机data>& 抽卡列表, engine::Random& random) {
  std::vector<int> weights;
  for (const auto& entry : 抽卡列表) weights.push_back(entry.权重);
  const auto index = drawByWeight(weights, random);
  return index ? 抽卡列表.at(*index).id : -1;
}

namespace Tool计算权重 {

int get总权重(const std::vector<int>& 权重array) { return std::accumulate(权重array.begin(), 权重array.end(), 0); }
int get随机的index(const std::vector<int>& 权重array) { return drawByWeight(权重array, engine::random()).value_or(1); }

}  // namespace Tool计算权重
