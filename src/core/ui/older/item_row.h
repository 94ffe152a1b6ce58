// A row of the older list of training items. The notification "删除道具item" removes all of them.
// Settings: `nowNum`, and the text `textNum` that shows it.
#pragma once

#include "engine/component.h"

class 道具ItemC : public engine::Component {
 public:
  void 初始化传送道具(int id);
  void 刷新item显示() const;

  int id易筋道具 = 0;
  int NowNum = 0;
  int MaxNow = 0;

 private:
  void created() override;
};
