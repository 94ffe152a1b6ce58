// The butterfly valley: each day five casts of the net, each catching six butterflies that the server picks. A catch
// may be woven again (free five times, then for 灵石) before it is accepted for guidance experience and, with three
// 天外蝶 or more, valley points, which buy goods in the valley's shop. A page leads to the disciples' life extension.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/net/reply.h"
#include "core/ui/quantity_panel.h"
#include "core/ui/screen.h"
#include "lists/shops/points_shop_sources.h"

class 蝶谷医圣C : public UI基类 {
 public:
  static constexpr int 抛掷次数上限 = 5;
  static constexpr int 免费改运上限 = 5;
  static constexpr int 天外蝶 = 6;

  // By the number of 天外蝶 in a catch.
  static constexpr std::array<int, 7> 指点经验组{10150, 16256, 27075, 43526, 56150, 66695, 77925};
  static constexpr std::array<int, 7> 蝶谷积分组{0, 0, 0, 10, 20, 30, 50};

  // The experience that leaves each familiarity level; the last holds for every level beyond.
  static constexpr std::array<int, 18> 熟络度升级所需{50,   70,   100,  150,  220,   330,   500,   770,   1210,
                                                      1900, 3050, 4950, 8120, 13590, 22660, 38530, 49590, 66270};

  static constexpr float 文字动画时间 = 1.1f;

  // Coloured; "" for an id that no butterfly has.
  static std::string 根据图案id获得名字(int id);

  int 熟络度经验上限() const;
  int 获取改运所需元宝() const;
  int 根据熟络度等级算出新的指点经验(int 天外蝶数) const;
  void 获取熟络度经验(int num);  // At most one level at a time.
  int 天外蝶数量() const;

  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

  bool 获取蝶谷医圣信息返回处理(Reply reply);
  bool 抛掷返回处理(Reply reply);
  bool 改运返回处理(Reply reply);
  bool 确认结果返回处理(Reply reply);
  bool 兑换商品返回处理(const Reply& reply);

  // The server's counts, mirrored.
  int 今日抛掷次数 = 0;
  int 免费改运次数 = 0;
  int 今日元宝改运次数 = 0;
  int 熟络度等级 = 0;
  int 熟络度经验 = 0;
  int 善恶值 = 0;  // The valley points.
  std::array<int, 6> 位置图案Ary{};
  bool 蝶谷结果未确认状态 = false;

 private:
  bool 获取蝶谷医圣信息接口();
  void 初始化页面() const;
  void 初始化结果面板() const;
  void 根据图案组设置数值结果() const;
  void 刷新熟络度() const;
  void 刷新善恶值() const;

  void 抛掷方法();
  bool 抛掷接口();
  void 改运方法();
  bool 改运接口();
  bool 确认结果接口();
  void 打开商店();
  void 打开兑换面板();
  void 兑换商品();
  bool 兑换商品接口();
  void 打开续命(int 序号) const;

  Routine 古诗文动画() const;

  // The date, on the server's clock, of the last state read that succeeded (empty before one); a new day reads again.
  std::string 读取信息日;
  // The shop is read once a day of the device's clock, counting only reads that succeeded.
  bool 读取过续命商店 = false;
  std::string 上次读取续命商店time;

  std::shared_ptr<续命商店数据::运行data_> 商品Data;
  兑换数量面板 数量面板{*this, "兑换面板"};
};
