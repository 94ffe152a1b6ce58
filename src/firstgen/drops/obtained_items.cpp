#include "firstgen/drops/obtained_items.h"

namespace 获得道具Model {

void 赋值获得道具列表(std::vector<通用奖励data> list) { 获得道具List = std::move(list); }
void 清除上次获得道具List() { 获得道具List.clear(); }
std::vector<ScrollData> 返回获得道具List() { return {}; }
void add获得道具UI展示(int, int, 通用奖励类型) {}
void add奖励添加到数据(int, int, 通用奖励类型) {}

}  // namespace 获得道具Model

void 获得列表objUIBase::created() { UIBase::created(); }
void 获得列表objUIBase::打开列表显示() {}
