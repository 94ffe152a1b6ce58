// The tavern: each drink brings a disciple or its souls, and the meeting is told in typed lines.
#pragma once

#include <optional>
#include <vector>

#include "disciples/capture/reveal_slot.h"
#include "disciples/tavern/tavern_store.h"
#include "engine/component.h"

class 酒楼C : public engine::Component {
 private:
  void created() override;
  void enabled() override;
  void fixedStep() override { 刷新小酌痛饮豪饮次数(); }
  void keyPressed(std::string_view key) override;

  engine::Node 控件(std::string_view name) const { return node().descendant(name); }
  engine::Text text(std::string_view name) const { return node().text(name); }
  // The result and the previews are built when first reached; these leave the others waiting.
  engine::Node 部分(std::string_view name) const { return node().child(name); }
  bool 已建(std::string_view name) const;

  void 刷新令牌数量() const;
  void 刷新小酌痛饮豪饮次数() const;
  void 刷新活动信息();
  void 应用跳过动画(bool 跳过) const;
  void 跳过动画方法() const;

  void 生成预览页面();
  void 奖励预览(const std::string& 面板);
  void 奖励预览(int 甲级概率);

  // In tavern_result.cpp.
  void 饮酒点击(酒楼数据::酒& 酒);
  engine::Routine 抽卡结果();
  void 点击转化为万能魂魄按钮();
  void 点击奖励关闭按钮();
  engine::Routine 十连抽动画();
  void 加快动画速度() { 间隔 = 抽卡格::加快间隔; }

  int 上次读取资源日 = 0;  // Of the month; 0 before the first read.
  // What the first successful read said grade 甲 may bring, which the previews show once they are built.
  std::optional<std::vector<int>> 预览甲列表;
  bool 预览页面已生成 = false;
  bool 是否有活动 = false;
  int 痛饮活动ID = 0, 豪饮活动ID = 0;
  酒楼数据::结果 所得;
  engine::Job 讲述;
  engine::Seconds 间隔 = 抽卡格::正常间隔;
};

// "(神)", to follow a disciple's name.
std::string 酒楼品级文字(int 弟子ID);
