#include "firstgen/drops/drop_manager.h"

#include "engine/random.h"

void 掉落管理器::created() {
  instance = this;
  随机整数 = [](int min, int max) { return engine::random().range(min, max + 1); };
  随机分数 = [] { return engine::random().fraction(); };
}

void 掉落管理器::started() {}

const std::vector<掉落管理器::单项奖励数据>& 掉落管理器::get奖励配置(const std::string& 掉落事件) const {
  return 奖励配置字典.at(掉落事件);
}

掉落管理器::单项奖励数据 掉落管理器::get返回单项奖励数据(const std::string& 掉落事件, const std::string& ID) const {
  for (const auto& 项 : get奖励配置(掉落事件))
    if (项.ID == ID) return 项;
  return {};
}

// The roll, the credits and the display are being written.
void 掉落管理器::通用掉落方法(const std::string&, bool, std::vector<std::string>*) {}
int 掉落管理器::掉落处理(新单项奖励数据& 掉落) { return 掉落.数量; }
void 掉落管理器::闯江湖额外掉落(int) {}
void 掉落管理器::关闭奖励面板() {}
void 掉落管理器::获取Text奖励并显示(const std::vector<新单项奖励数据>&, bool, std::vector<std::string>*) {}
std::vector<std::string> 掉落管理器::面板文字() const { return {}; }
