// The xiangxiang shop: two wheels paid in ingots that give sachets, ten spins a day each, and an exchange of sachets
// for twelve goods with daily, weekly or monthly limits. The server decides every outcome; the screen reads its state
// once, prices the next spin, refuses what it can tell is refused and shows what each reply carries.
#pragma once

#include <array>

#include "core/net/reply.h"
#include "core/ui/older/older_screen.h"

namespace 香香商店资源 {

struct 香香商店兑换 {
  int 道具id = 0;
  int 道具价格 = 0;  // In sachets.
  int 兑换限制 = 0;  // 0 none, 1 a day, 2 a week, 3 a month; 4 has no wording of its own.
};

// The price and the limit kind; the id stays 0.
香香商店兑换 getdata(int 道具id);

inline int 持有香囊数量 = 0;
inline int 今日培养丹转盘次数 = 0;
inline int 今日功力转盘次数 = 0;
// −1: no limit. Goods 0 has none from the start, so that it is not refused before the first read.
inline std::array<int, 12> 道具剩余兑换次数{-1};

}  // namespace 香香商店资源

// Settings that the wheel page's two switches write.
inline constexpr auto k香香一键五次 = "香香一键五次";
inline constexpr auto k香香跳过动画 = "香香跳过动画";

class 香香商店UIBase : public UIBase {
 public:
  void 打开积分转盘页面();
  void 关闭积分转盘页面() {
    if (积分转盘页面) 积分转盘页面.hide();
  }
  void 打开培养丹转盘();
  void 打开功力转盘();
  void 培养丹_转();
  void 功力_转();
  void 打开香香商店兑换();
  void 关闭香香商店兑换() {
    if (香香兑换页面) 香香兑换页面.hide();
  }
  void 关闭道具详情() {
    if (道具信息页面) 道具信息页面.hide();
  }
  void 点击商品(int index);
  void 购买商品();
  void 切换一键五次();
  void 切换跳过动画();

 protected:
  void created() override;
  void enabled() override;
  void 初始化() override {}
  // Its controls are bound to the operations above; no press goes on to the base.
  void 点击按钮(engine::Button /*btn*/) override {}

 private:
  bool 向服务器读取资源信息();
  bool 香香商店资源返回处理(Reply reply);
  bool 培养丹转返回处理(Reply reply);
  bool 功力转返回处理(Reply reply);
  bool 商品购买返回处理(Reply reply);
  static void 读取兑换次数(Reply& reply, int 偏移);

  void 计算价格(int 次数);
  void 绘制转盘页面(int 今日次数);
  void 绘制培养丹转盘() { 绘制转盘页面(香香商店资源::今日培养丹转盘次数); }
  void 绘制功力转盘() { 绘制转盘页面(香香商店资源::今日功力转盘次数); }
  void 转(int 今日次数);
  void 绘制兑换页面();
  void 显示开关图标();
  void 建转盘页面();
  void 建兑换页面();
  void 建道具信息页面();
  void 标出转盘(bool 功力) const;

  bool 首次进入读取资源 = true;
  engine::Node 积分转盘页面, 培养丹转盘页面, 功力转盘页面, 跳过动画图标, 一键五次图标;
  int 本次消耗元宝 = 0, 本次获取香囊 = 0;
  engine::Text T本次消耗元宝, T每次获取香囊, T剩余元宝, T剩余金叶子, T转盘今日次数;
  int 转盘上限次数 = 10;
  static constexpr std::array 转盘所需元宝{0, 5, 5, 10, 10, 15, 15, 20, 20, 25};
  engine::Node 香香兑换页面, 道具信息页面, 香香商品Content;
  engine::Text T当前拥有香囊, T道具售价;
  static constexpr std::array 商品id{101, 102, 103, 104, 201, 202, 203, 204, 301, 302, 303, 304};
  int 当前查看详情index = 0;
};
