// The capture screen: a page for each of the three pools, their previews, and the reveal of a draw.
#pragma once

#include "core/ui/screen.h"
#include "disciples/capture/capture_store.h"
#include "disciples/capture/reveal_slot.h"

class 抽卡C : public UI基类 {
 public:
  // Any info number leads on to the limited beast pool.
  void 初始化(int ID) override;
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  using 卡池 = 抽卡数据::卡池;

  void created() override;
  void disabled() override;

  void 打开分页(卡池 池);
  void 初始化页面() const;
  void 初始化常驻抽卡页面() const;
  void 初始化灵兽抽卡页面() const;
  void 初始化玄兵抽卡页面() const;

  void 抽卡(卡池 池, bool 十连);
  void 提示抽卡令不足(卡池 池, bool 十连, int 缺少);
  void 确定购买抽卡令();

  void 查看灵兽预览方法(int 查看品质, bool 活动) const;
  void 加载灵兽预览() const;

  // In capture_reveal.cpp.
  void 单抽动画展示() const;
  Routine 十连抽动画();
  void 加快动画速度() { 间隔 = 抽卡格::加快间隔; }
  void 揭晓完毕() const;
  void 收起抽卡结果();
  void 收起揭晓() const;
  void 备好揭晓() const;
  void 关闭抽卡方法();

  bool 已建(const std::string& 面板) const { return 面板容器.contains(面板); }

  卡池 当前分页 = 卡池::常驻;
  engine::Seconds 间隔 = 抽卡格::正常间隔;
  int 购买抽卡令ID = 0, 购买抽卡数量 = 0;
};
