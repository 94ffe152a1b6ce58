// All about one disciple: an owned one as it is now, or any kind as it would be at level 1.
#pragma once

#include "details/disciple_sheet.h"
#include "disciples/disciple_store.h"

class 弟子详情C : public 弟子资料页 {
 public:
  static inline engine::Instance<弟子详情C> instance;

  // Each opens the panel over whatever is shown.
  static void 查看(新弟子数据C::弟子指针 弟子);
  static void 预览(int 弟子ID);

  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  static inline int 查看弟子ID = 0;
  static inline 新弟子数据C::弟子指针 弟子_;  // Null in a preview.

  static void 打开();

  void created() override;
  std::string_view 缘分称呼() const override { return "羁绊"; }
  // What waits (the bonds' help) holds no control named after a beast's property.
  bool 待建部分有填充控件() const override { return false; }

  void 填充预览() const;
  void 填充已有弟子(const 弟子newData& 弟子);
  void 查看天性() const;
  void 参悟天赋武功() const;
};
