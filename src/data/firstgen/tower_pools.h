// The pools from which the first-generation tower draws its opponents.
#pragma once

#include <vector>

struct 血战弟子库 {
  int id = -1;
  std::vector<int> 弟子id{};  // Ids of the first-generation disciple model.
};

namespace 血战弟子config {

// One-star pools start at 30000, two-star at 31000, three-star at 32000. An id without a pool gives id −1.
血战弟子库 Get血战弟子库(int id);

}  // namespace 血战弟子config
