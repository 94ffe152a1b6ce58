/*
 * Registers the bag's two screens and the five lists that their rows come from, with the count and
 * the rows read from the store on each request.
 */
#include "core/ui/registry.h"
#include "core/ui/source_registry.h"
#include "engine/checked.h"
#include "shell/bag/bag_screen.h"
#include "shell/bag/bag_store.h"
#include "shell/bag/belongings_menu.h"

namespace screens {
namespace {

// Bag rows are values, so a paged list is handed copies.
void 注册背包列表(int ID, std::vector<背包运行data> (*列表)()) {
  GameMainData::注册固定列表(ID,
                             {.数量 = [列表] { return engine::count(列表()); },
                              .单行 = [列表](int 序号) { return std::make_shared<背包运行data>(列表().at(序号)); }});
}

}  // namespace

void shell_bag() {
  module<背包分页C>("背包分页");
  module<背包C>("背包");

  using namespace 背包config;
  // The whole bag is a variable, not a function, so a lambda without captures stands in for the
  // function pointer.
  注册背包列表(9901, [] { return 背包列表; });
  注册背包列表(9902, 普通道具列表);
  注册背包列表(9903, 盒子道具列表);
  注册背包列表(9904, 令牌道具列表);
  注册背包列表(9905, 材料道具列表);
}

}  // namespace screens
