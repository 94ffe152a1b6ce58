// The daily tower of this server, with yesterday's ranking and the exchange.
#pragma once

#include <optional>

#include "campaign/tower/climb_screen.h"
#include "campaign/tower/tower_exchange.h"

class 血战C : public 爬塔基类 {
 public:
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

 private:
  void created() override;
  Frame 请求头(请求 种类) const override;
  void 血战信息返回处理(Reply reply) override;
  void 开启血战方法() override;
  void 开局之后() override;
  void 过关之后() override;
  void 显示本关() const override;
  std::string 已闯过文字() const override;
  std::string 失败文字() const override;
  void 血战战斗方法(int 倍数) override;
  void 刷新页面数据() override;

  int 昨日最高闯关数() const;
  void 选择难度挑战(int 难度);
  void 询问跳过(int 关数) const;
  void 跳过关卡开启血战接口();
  void 跳过关卡开启血战返回处理(Reply reply);
  void 确认通关();
  void 广告看完返回();
  void 广告确认接口返回(Reply reply);
  void 初始化本周排行榜页面();

  血战兑换页 兑换页{*this};
  std::optional<int> 排行榜读取日;  // The day of the month.
};
