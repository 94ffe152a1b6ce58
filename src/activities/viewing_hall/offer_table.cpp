/*
 * Fills 观影堂配置 with ten entries, keyed 0 to 9, each pairing a number with one reward; a repeated
 * call replaces the whole table.
 */
#include "activities/viewing_hall/offer_table.h"

namespace 观影堂Config {

void 初始化观影奖励() {
  using enum 奖励类型;
  // clang-format off
  观影堂配置 = {
      {0, {3, {金叶子, 0, 60}}},
      {1, {1, {道具, 4, 2}}},
      {2, {1, {道具, 5, 2}}},
      {3, {1, {道具, 28, 1}}},
      {4, {3, {银两, 0, 500000}}},
      {5, {1, {道具, 51, 2}}},
      {6, {1, {道具, 3, 100}}},
      {7, {2, {道具, 3, 50}}},
      {8, {1, {道具, 60, 1}}},
      {9, {1, {道具, 16, 1}}},
  };
  // clang-format on
}

}  // namespace 观影堂Config
