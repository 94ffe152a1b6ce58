#include "shell/tutorial/guidance.h"

#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"

namespace Guidance {

void 跳过新手引导() {
  引导进度 = 已跳过;
  向服务器更新引导进度();
}

void 向服务器更新引导进度() {
  if (服务器请求C::提交byte(Frame(255, 57).u8(引导进度).u8(0)).missing()) {
    toast("引导进度更新失败!");
  }
}

}  // namespace Guidance
