// The arena of fixed ranks: five placement guards, then the opponents around the player's rank; and its furnace.
#pragma once

#include "alliance/arena/rank_arena.h"
#include "core/net/frame.h"
#include "core/net/reading.h"
#include "core/ui/screen.h"

class 论剑C : public UI基类 {
 public:
  static inline engine::Instance<论剑C> instance;

  int 论剑积分 = 0;

  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void created() override;
  void frame() override;

  // Painting.
  void 切换分页(bool 商店) const;
  void 初始化论剑页面();
  void 初始化排名页面();
  void 初始化论剑定级页面();
  Node 添加行(const std::string& 模板, const 论剑Data& 门派);
  void 添加对手行(const 论剑Data& 对手);
  void 添加守关人行(const 论剑Data& 守关人);
  void 打开其他门派操作方法(const 论剑Data& 对手);
  void 打开挑战操作面板方法(const 论剑Data& 对手);
  void 初始化论剑商店页面() const;
  void 显示炼丹炉奖励() const;

  // Requests.
  bool 向服务器读取论剑信息();
  void 刷新排名方法();
  void 论剑挑战_定级赛();
  void 挑战论剑(const 论剑Data& 对手);
  void 十连挑战论剑();
  Frame 挑战请求(int 子命令, const 论剑Data& 对手) const;
  void 挑战被拒(int 状态);
  void 一键论剑方法();
  void 广告看完返回();
  void 广告确认接口返回(Reply reply);
  bool 向服务器读取论剑商店信息();
  void 商品兑换方法(int 兑换序号);

  static constexpr engine::Seconds 刷新间隔{3};

  RereadFlag 首次进入页面;
  论剑信息 信息;
  engine::Seconds 上次读取页面时间 = -刷新间隔;
  论剑Data 当前交互的门派论剑data, 向后挑战的对手;
  int 炼丹炉等级 = 1;
  int 当前炼丹炉经验 = 0;  // Of 100.
  int 已填行数 = 0;        // Of the board's rows, in this filling.
};
