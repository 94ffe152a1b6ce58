#include "core/util/random_tools.h"

#include <numeric>

std::optional<int> drawByWeight(const std::vector<int>& weights, engine::Random& random) {
  int rest = random.range(0, Tool计算权重::get总权重(weights));
  for (int index = 0; index < engine::count(weights); ++index) {
    rest -= weights.at(index);
    if (rest < 0) return index;
  }
  return std::nullopt;
}

namespace Tool计算权重 {

int get总权重(const std::vector<int>& 权重array) { return std::accumulate(权重array.begin(), 权重array.end(), 0); }
int get随机的index(const std::vector<int>& 权重array) { return drawByWeight(权重array).value_or(1); }

}  // namespace Tool计算权重
