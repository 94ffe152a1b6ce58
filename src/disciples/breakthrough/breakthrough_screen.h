// A disciple's six stars and what each brings. It also previews any kind of disciple, owned or not.
#pragma once

#include "core/ui/screen.h"
#include "disciples/breakthrough/breakthrough.h"
#include "disciples/disciple_store.h"

class 弟子突破C : public UI基类 {
 public:
  enum 查看 { 列表所选, 已拥有, 预览 };

  // An opener other than the roster writes these first. They hold until the screen is hidden.
  static inline int 查看类型 = 列表所选;
  static inline int 弟子ID = 0;

  static void 打开(查看 类型, int ID);

  void 初始化(int ID) override;
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void disabled() override { 查看类型 = 列表所选; }
  // The disciple's record fills the page; the deferred confirmation is filled by name.
  bool 待建部分有填充控件() const override { return false; }

  void 初始化页面属性() const;
  void 初始化预览页面() const;
  void 填充各星加成(int ID) const;
  void 填充消耗() const;
  弟子突破::消耗 现有材料() const;

  void 询问突破() const;
  void 切换优先精华();
  void 执行突破() const;
  void 打开天性() const;

  新弟子数据C::弟子指针 弟子_;  // Null in a preview.
  bool 优先使用魂魄精华 = false;
};
