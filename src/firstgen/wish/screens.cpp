/*
 * Registers the wish screen, and the function that builds its rows under the list name 许愿弟子列表.
 */
#include "core/ui/older/older_lists.h"
#include "core/ui/registry.h"
#include "firstgen/wish/wish.h"
#include "firstgen/wish/wish_screen.h"

namespace screens {

void firstgen_wish() {
  screen<许愿UIBaseNew>("许愿UI", "模块/旧版奇遇/许愿UI");
  GameMainData::旧版列表["许愿弟子列表"] = 许愿管理器::转化许愿弟子列表;
}

}  // namespace screens
