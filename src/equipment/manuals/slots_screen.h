// The three manual slots of one owned art: putting a manual in, and taking it out.
#pragma once

#include <memory>

#include "core/net/reply.h"
#include "core/ui/screen.h"
#include "equipment/arts/art_record.h"
#include "equipment/manuals/manual_record.h"

class 武功装备秘诀C : public UI基类 {
 public:
  // Set by whoever opens the screen: the store's own record, so that a change is seen everywhere.
  static inline std::shared_ptr<武功运行Data> data;

  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

 private:
  void 初始化页面();
  void 填充槽位(int 槽位) const;
  void 点击槽位(int 槽位);
  void 卸下秘诀(int 槽位);
  void 向服务器发送穿秘诀();
  void 穿秘诀返回处理(Reply reply);
  void 向服务器发送卸下秘诀();
  void 卸下秘诀返回处理(Reply reply);

  std::shared_ptr<拥有秘诀Data> 秘诀data;  // The one chosen for the slot.
  int 当前秘诀槽位 = 0;
};
