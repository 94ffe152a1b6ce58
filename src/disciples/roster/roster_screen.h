// The list of the player's disciples. It holds the selection on which the growth screens work.
#pragma once

#include "core/ui/screen.h"
#include "disciples/disciple_store.h"

class 弟子UIC : public UI基类 {
 public:
  static inline engine::Instance<弟子UIC> instance;

  // Null without a selection, and before the roster has been opened.
  static 新弟子数据C::弟子指针 选中弟子();

  // The selected row's index in the list that the filter shows, or -1.
  int 拿到唯一选中id() const { return 列表选中唯一ID; }

  翻页型列表基类& 弟子列表() const { return list(); }
  void 刷新数量() const;
  void 刷新招募红点() const;

  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

 private:
  void created() override;
  void enabled() override;

  void 应用筛选(int 筛选);
  void 打开操作面板(const 弟子newData& 弟子);

  int 上次选中的筛选是 = -1;
};
