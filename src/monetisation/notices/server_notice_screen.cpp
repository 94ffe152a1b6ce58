#include "monetisation/notices/server_notice_screen.h"

#include "core/net/answer.h"
#include "core/net/gateway.h"

void 全服公告C::数据填充() { 获取系统公告(); }

void 全服公告C::获取系统公告() { 公告返回(服务器请求C::提交byte(Frame(108).u8(0))); }

void 全服公告C::公告返回(Reply rsl) {
  if (!回复成功(rsl, 静默) || rsl.remaining() < 4) return 关闭页面();
  const int 长度 = rsl.i32();
  // A length below zero or beyond the reply is no notice either.
  if (长度 < 0 || 长度 > rsl.remaining()) return 关闭页面();
  text("活动文本").set(rsl.text(长度));
  node().descendant("公告滚动").scrollView().setOffset(0);
}
