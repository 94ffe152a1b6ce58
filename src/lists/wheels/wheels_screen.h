// Two daily wheels that pay in cultivation pills or power and earn 天元 points, and the shop where the points are
// spent.
#pragma once

#include <array>

#include "core/ui/screen.h"
#include "lists/wheels/points_shop_table.h"

// Holds the state that the wheels and the shop share. Both work on 香香积分: a spin replaces it with
// the server's total, a purchase deducts from it.
class 香香商店C : public UI基类 {
 public:
  static constexpr int 每日上限次数 = 香香商店::每日上限次数;
  static constexpr const auto& 消耗元宝ary = 香香商店::消耗元宝ary;
  static constexpr const auto& 培养丹对应数量 = 香香商店::培养丹对应数量;
  static constexpr const auto& 功力对应数量 = 香香商店::功力对应数量;

  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 点击兑换道具(int index);

 private:
  // The values are sent to the server as the wheel's number, so they must not change.
  enum 转盘 { 培养丹 = 1, 功力 = 2 };

  void created() override;

  void 向服务器读取香香转盘信息();
  void 香香转盘信息返回处理(Reply reply);
  void 向服务器读取香香商店信息();
  void 香香商店信息返回处理(Reply reply);

  void 初始化面板() const;
  void 打开积分转盘();
  void 切换转盘(转盘 类型);
  void 标出当前转盘() const;
  void 刷新转盘文字() const;
  void 切换一键五次();

  // The reference lets the reply handler add to the counter; the const overload below serves the
  // painting methods.
  int& 今日次数(转盘 类型) { return 类型 == 培养丹 ? 今日已转培养丹次数 : 今日已转功力点次数; }
  int 今日次数(转盘 类型) const { return 类型 == 培养丹 ? 今日已转培养丹次数 : 今日已转功力点次数; }
  // The price of the next spin after 次数 spins: 0 gives 0, 3 gives 15, and 10 or more gives the
  // last entry, 30. The clamp keeps the index inside the array.
  static int 本次消耗(int 次数) { return 消耗元宝ary.at(std::min(次数, 每日上限次数)); }

  void 转转盘();
  void 转转盘接口();
  void 转转盘返回处理(Reply reply);
  Routine 转盘动画(转盘 类型, int 所得);

  void 初始化商店面板() const;
  void 点击购买方法();
  void 香香商品购买接口();
  void 香香商品购买返回处理(Reply reply);

  bool 一键五次 = false;
  int 今日已转培养丹次数 = 0, 今日已转功力点次数 = 0;
  转盘 当前转盘类型 = 培养丹;
  // Spins in the current request, added to the day's count only if it succeeds.
  int 转转盘次数 = 1;
  int 香香积分 = 0;
  // Exchanges already made, by position in 商品表.
  std::array<int, 10> 商品已兑换次数{};
  bool 转盘中 = false;
  // The segment left lit on each wheel.
  int last培养丹index = 0, last功力index = 0;
  int 当前兑换index = 0;
};
