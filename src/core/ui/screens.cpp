/*
 * Registers the notices as modules that can be opened, and the shared controls as components that
 * templates name.
 */
#include "core/ui/notices.h"
#include "core/ui/paged_list.h"
#include "core/ui/quality_icon.h"
#include "core/ui/registry.h"
#include "core/ui/toast.h"

namespace screens {

void core_ui() {
  module<其他设备登录C>("设备登录提示");
  module<账号异常提示C>("账号异常提示");
  // One class serves three names; the template and layer come from each name's own record.
  module<通用提示C>("版本更新提示");
  module<通用提示C>("服务器维护提示");
  module<通用提示C>("网络数据错误提示");

  component<UIManager>("UIManager");
  component<弹窗C>("弹窗C");
  component<通用品质图显示>("通用品质图显示");
  component<翻页型列表基类>("翻页型列表基类");
  component<翻页单行列表渲染>("翻页单行列表渲染");
}

}  // namespace screens
