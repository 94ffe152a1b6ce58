// What the player has obtained lately, merged by id, and the older screen that lists it ("获得列表UI"). It lives on
// the client alone, for as long as the game runs.
#pragma once

#include <string>
#include <vector>

#include "core/ui/older/older_screen.h"
#include "core/ui/older/scroll_data.h"

enum class 通用奖励类型 { 包裹道具, 武器, 衣服, 饰品 };

struct 通用奖励data {
  通用奖励类型 奖励类型 = 通用奖励类型::包裹道具;
  int Id = 0;
  int 数量 = 0;
  std::string 名字;
  std::string 描述;
};

namespace 获得道具Model {

inline std::vector<通用奖励data> 获得道具List;

void 赋值获得道具列表(std::vector<通用奖励data> list);
void 清除上次获得道具List();

// The rows of "获得道具列表": name, description and the count, in the list's order.
std::vector<ScrollData> 返回获得道具List();

// Adds num to the first entry of that id, which takes the kind given; a new entry otherwise.
void add获得道具UI展示(int id, int num, 通用奖励类型 类型);

// Equipment goes to the equipment store; a bag item is only shown.
void add奖励添加到数据(int id, int num, 通用奖励类型 类型);

}  // namespace 获得道具Model

class 获得列表objUIBase : public UIBase {
 protected:
  void 初始化() override {}

 private:
  void created() override;
  void 打开列表显示();
};
