// The alliance screen: founding or joining one while the player has none, and its hall once the player belongs,
// with the page of the weekly contest.
#pragma once

#include "alliance/contest/standings.h"
#include "alliance/hall/alliance_daily.h"
#include "core/ui/screen.h"
#include "engine/calendar.h"
#include "engine/time.h"

class 联盟C : public UI基类, public 联盟日常, public 宗盟赛榜单 {
 public:
  static inline engine::Instance<联盟C> instance;

  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void created() override;
  void fixedStep() override;

  bool 已建(const std::string& 面板) const { return 面板容器.contains(面板); }
  void 刷新页面数据();
  void 显示视图(bool 盟内) const;
  void 初始化联盟UI() const;
  void 刷新审批红点() const;
  void 重绘列表(std::string_view 名字) const;

  void 创建联盟方法();
  void 读取并显示联盟列表();
  void 换一批联盟方法();
  void 申请联盟(int 序号);
  void 一键申请联盟方法();

  void 审批(int 序号, 审批同意拒绝 决定);
  void 打开成员面板();
  void 除名按钮(int 序号);
  void 确认退出联盟方法();
  void 确认解散联盟方法();
  void 确认除名成员方法();
  void 确认弹劾方法();
  void 离开联盟(const std::string& 确认面板) const;
  void 打开公告编辑() const;
  void 修改联盟公告接口();
  bool 二级已开启() const;

  // The daily panels. Returns false for a button that is none of theirs.
  bool 处理日常按钮(const std::string& name);
  void 打开参拜盟主面板();
  void 填充参拜按钮() const;
  void 参拜倒计时() const;
  void 参拜盟主方法();
  void 初始化点睛面板() const;
  void 点睛方法(int 点睛类型);
  void 读取猜拳信息();
  void 显示猜拳结果(int 结果) const;
  void 初始化猜拳页面() const;
  void 点击猜拳方法();
  void 选择猜拳(int 出拳);
  void 关闭猜拳结果页面();
  void 猜拳倒计时();
  std::int64_t 已到时读取的出拳时间戳 = 0;  // So that an expired throw is read again once, not every step.

  // The contest page.
  bool 点击紫禁之巅页面按钮(const std::string& name);
  void 紫禁之巅倒计时();
  void 重新读取紫禁之巅信息();
  void 读取并显示紫禁之巅信息();
  void 初始化紫禁之巅页面();
  void 初始化第一天页面(engine::DateTime 现在);
  void 初始化第二天页面(engine::DateTime 现在);
  void 初始化第二天赛时(engine::DateTime 现在);
  void 显示紫禁之巅结果(engine::DateTime 现在);
  void 初始化紫禁之巅结果() const;
  void 设置赛道加成();
  void 选择赛道(int 赛道);
  void 报名参加方法();
  void 提交阵容方法();
  engine::Seconds 上次读取紫禁之巅信息time{-60};

  // Its brackets.
  bool 点击对阵页面按钮(const std::string& name);
  void 点击查看对阵方法();
  void 查看对阵路方法(int 路);
  void 初始化联盟16强对阵页面();
  void 初始化联盟4强对阵页面();
  void 查看16强联盟详情(int index);
  void 查看4强联盟详情(int index);
  void 初始化联盟详情面板(const 对阵表数据& 联盟);
  void 联盟详情tab方法();

  // Its lists.
  void 观察紫禁之巅列表();
  bool 点击紫禁之巅列表按钮(const std::string& name);
  void 查看预测冠军方法();
  void 支持按钮(int 序号);
  void 确认预测方法();
  void 详情按钮(int 序号);
  void 初始化支持联盟成员详情();
  void 初始化本周排行榜页面();
  void 切换排行榜(int 榜);
  void 查看战报方法();  // Of the game's clock.

  int 换一批联盟次数 = 0;
  engine::Seconds 上次换一批联盟time{};
  std::int64_t 除名id = 0;
};
