// The cross-server tower of the event, counted in layers, with three boards, milestones and a points shop.
#pragma once

#include "campaign/tower/climb_screen.h"
#include "core/net/reading.h"

class 活动血战C : public 爬塔基类 {
 public:
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

 private:
  Frame 请求头(请求 种类) const override { return Frame(255, 200 + 种类); }
  void 血战信息返回处理(Reply reply) override;
  void 开启血战方法() override;
  void 过关之后() override;
  void 显示本关() const override;
  std::string 已闯过文字() const override;
  std::string 失败文字() const override;

  void 跳过关卡广告看完返回();
  void 跳过关卡开启血战返回处理(Reply reply);
  void 增加血战次数接口();
  void 初始化本周排行榜页面();
  void 查询排行榜(const std::string& 榜, int 子命令) const;
  void 初始化成就页面();
  void 展示参赛服务器();

  RereadFlag 需要读取成就;
  bool 展示动画中 = false;
};
