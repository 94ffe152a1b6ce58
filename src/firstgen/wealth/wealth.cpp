/*
 * Holds the ladder of offerings and the place reached on it. 投入次数 indexes the next offering for
 * price, payment and drop alike, so callers must ask 判断投入是否超过上限 before paying or dropping: past
 * the seventh step, at() throws.
 */
#include "firstgen/wealth/wealth.h"

#include <chrono>

#include "engine/checked.h"
#include "firstgen/drops/drop_manager.h"
#include "shell/player/resources.h"

void 迎财神管理器::财神数据() {
  // clang-format off
  const std::pair<int, const char*> 阶梯[] = {
      // 投入金额  供奉财神编号
      {20,     "财神0"},
      {100,    "财神1"},
      {500,    "财神2"},
      {2000,   "财神3"},
      {10000,  "财神4"},
      {20000,  "财神5"},
      {50000,  "财神6"},
  };
  // clang-format on
  for (const auto& [金额, 编号] : 阶梯) 财神List.push_back(std::make_shared<财神Data>(金额, 编号));
}

void 迎财神管理器::财神倒计时时间赋值() { 财神倒计时时间 = 资源管理器::建号时间 + std::chrono::days(2); }

std::string 迎财神管理器::返回投入数量展示() {
  if (判断投入是否超过上限()) return "投入已超过上限";
  return std::to_string(财神List.at(投入次数)->投入金额);
}

bool 迎财神管理器::判断投入是否超过上限() { return 投入次数 >= engine::count(财神List); }

bool 迎财神管理器::判断当前元宝是否可以供奉财神() { return 资源管理器::消耗元宝(财神List.at(投入次数)->投入金额); }

void 迎财神管理器::迎财神掉落() {
  // The drop is read before the index moves: the first offering costs 20 and brings 财神0, after
  // which the next price is 100.
  掉落管理器::instance->通用掉落方法(财神List.at(投入次数)->供奉财神编号, true);
  投入次数 += 1;
}
