/*
 * Keeps a template and the returned clones under each number, and lends a returned clone before
 * making a new one. A number must be registered before it can be borrowed from.
 */
#include "core/ui/older/object_pool.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace {

struct 池 {
  engine::Node 模板;
  std::vector<engine::Node> 空闲;
};

// The map is made at the first call, so it is ready however early a caller comes.
std::map<int, 池>& 各池() {
  static std::map<int, 池> 池表;
  return 池表;
}

}  // namespace

namespace 物体池 {

void 登记模板(int 编号, const engine::Node& 模板) {
  if (编号 == 0) throw std::invalid_argument("物体池: 0 号是提示框的");
  if (!模板) throw std::invalid_argument(fmt::format("物体池: {} 号的模板是空的", 编号));
  各池()[编号] = {模板, {}};
}

engine::Node 获取物体对象(int 编号) {
  auto& 表 = 各池();
  const auto 找到 = 表.find(编号);
  if (找到 == 表.end()) throw std::out_of_range(fmt::format("物体池: {} 号没有模板", 编号));
  auto& 空闲 = 找到->second.空闲;
  while (!空闲.empty()) {
    // The last one returned is lent first.
    const auto 物体 = 空闲.back();
    空闲.pop_back();
    if (!物体) continue;  // Went with its parent.
    物体.show();
    return 物体;
  }
  const auto 物体 = 找到->second.模板.clone();
  物体.show();
  return 物体;
}

void 放回物体对象(int 编号, const engine::Node& obj) {
  const auto 找到 = 各池().find(编号);
  if (!obj || 找到 == 各池().end()) return;
  obj.hide();
  auto& 空闲 = 找到->second.空闲;
  // An object kept twice would be lent to two borrowers at once.
  if (std::ranges::find(空闲, obj) == 空闲.end()) 空闲.push_back(obj);
}

int 空闲数量(int 编号) {
  const auto 找到 = 各池().find(编号);
  if (找到 == 各池().end()) return 0;
  // Handles whose node went with its parent stay in the list until a borrower pops them, so they
  // are left out here.
  return static_cast<int>(std::ranges::count_if(找到->second.空闲, [](const engine::Node& n) { return bool(n); }));
}

}  // namespace 物体池
