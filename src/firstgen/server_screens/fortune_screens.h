// Three small screens whose outcomes the server decides: the palace's free single draws and paid ten-draws, a card
// flip among the rewards that the server lists, and the god of wealth, five chances to pay 元宝 for a larger sum.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/net/reply.h"
#include "core/ui/older/older_screen.h"

namespace 大理皇宫资源 {

struct 抽取结果 {
  int 道具id = 0;
  int 道具数量 = 0;
};

inline int 今日免费次数 = 0;
inline int 累计抽取次数 = 0;

}  // namespace 大理皇宫资源

namespace 翻牌子资源 {

struct 牌子奖励 {
  int 奖励id = 0;
  int 奖励num = 0;
};

inline int 连续签到天数 = 0;
inline std::vector<牌子奖励> 奖励List;

}  // namespace 翻牌子资源

namespace 财神到资源 {

inline std::int64_t 开始时间戳 = 0;
inline int 已迎财神次数 = 0;
inline int 所需元宝 = 0;

}  // namespace 财神到资源

class 大理皇宫UIBase : public UIBase {
 public:
  void 单抽();
  void 十连抽();

 protected:
  void created() override;
  void enabled() override;
  void 初始化() override;

 private:
  void 向服务器读取资源信息();
  bool 大理皇宫资源返回处理(Reply reply);
  bool 单抽返回处理(Reply reply);
  bool 十连抽返回处理(Reply reply);
  bool 抽取返回处理(Reply reply);
  void 初始化页面();

  bool 首次进入读取资源 = true;
  engine::Node 单抽按钮, 十连抽按钮;
  engine::Text T元宝, T金叶子, T剩余免费次数;
  int 抽取价格 = 100;
  std::vector<大理皇宫资源::抽取结果> 奖励List;
};

class 翻牌子UIBase : public UIBase {
 public:
  void 翻牌子(int index);
  void 关闭页面() { node().hide(); }

 protected:
  void created() override;
  void enabled() override;
  void 初始化() override {}

 private:
  void 向服务器读取资源信息();
  bool 翻牌子资源返回处理(Reply reply);
  bool 翻牌子返回处理(Reply reply);

  engine::Node 奖励父物体, 按钮父物体;
};

class 财神到UIBase : public UIBase {
 protected:
  void created() override;
  void 初始化() override;
  void 点击按钮(engine::Button btn) override;

 private:
  void 向服务器读取资源信息();
  bool 财神到资源返回处理(Reply reply);
  void 迎财神方法();
  bool 迎财神返回处理(Reply reply);
  void 迎财神展示();
  void 写入机会与元宝();

  bool 首次进入读取资源 = true;
  static constexpr std::array 迎财神所需元宝{28, 280, 2800, 28000, 280000};
  int 本次迎财神所得 = 0;
};
