// The base of the screens that dress one lineup slot: the choosers and detail panels of its equipment, arts and qi.
#pragma once

#include <string>

#include "battle/lineup/slot_requests.h"
#include "core/ui/screen.h"
#include "qi/qi_filter.h"

class 阵容位页面 : public UI基类 {
 public:
  void 点击按钮(Button btn) override;

  void 更换武功方法() { panel("武功列表").show(); }
  void 卸下武功方法();

 protected:
  // The choosers, dialogs and pages that lie over the slot wait until they are first shown: none of their controls
  // is named after a property of the disciple that the screen fills.
  bool 待建部分有填充控件() const override { return false; }

  enum class 变动 { 穿装备, 卸下装备, 穿武功, 卸下武功, 穿真气, 卸下真气 };

  void created() override;

  // Repaints after a request, or says that it failed.
  virtual void 变动结束(变动 内容, bool 成功) = 0;
  virtual std::string 重复武功提示() const = 0;

  bool 在阵容中() const { return 弟子所在位置 >= 0 && 弟子所在位置 < 阵容数据::槽位数; }
  const 阵容装备武功Data& 装备武功data() const { return 阵容数据::阵容装备武功Ary.at(弟子所在位置); }
  static bool 第三武功槽已开(int 闭关等级) { return 闭关等级 > 2; }

  // Both are for 当前装备品种.
  void 打开装备列表();
  void 显示装备详情();

  // Reads the slot's qi unless it is known. False when that fails.
  bool 读取真气() const;
  真气数据::真气 槽位真气(int 槽位) const;  // Null for an empty place.
  void 打开真气槽位(int 槽位);

  static void 打开天赋参悟(int 弟子ID);

  int 弟子所在位置 = 0;
  装备品种 当前装备品种 = 装备品种::武器;
  int 查看武功槽位 = -1;

 private:
  void 装备给弟子(int 行);
  void 装备武功给弟子(int 行);
  void 装备真气(int 行);

  void 打开真气列表();
  void 显示真气详情(const 真气运行Data& 真气) const;
  void 打开筛选();
  void 确认筛选();

  int 当前点击槽位 = 0;
  真气筛选 筛选;
};
