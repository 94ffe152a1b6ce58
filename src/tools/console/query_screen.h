// The console's query: four balances of one player, read from the server that the drop-down chooses.
#pragma once

#include <array>
#include <string>

#include "core/ui/screen.h"

class 后台查询C : public UI基类 {
 public:
  后台查询C();

  void 初始化(int /*ID*/) override {}
  void 数据填充() override {}
  void 点击按钮(Button btn) override;

  void 查询接口();
  void 查询返回处理(Reply 返回串);

 private:
  // 0 is this machine; 1 the remote query server of the settings.
  std::array<std::string, 2> URL;
};
