/*
 * Shows the sect's name, level, avatar and ranking bonus, and opens the handbook panel and the
 * bonus details on top of them.
 */
#include "shell/sect/sect_screen.h"

#include "core/net/gateway.h"
#include "engine/markup.h"
#include "shell/face/avatar.h"
#include "shell/player/resources.h"

void 门派C::数据填充() {
  // Comes first because the bonus is displayed below. If the request fails, the last known value
  // is shown, which is 0 at the start.
  获取武林谱气势加成接口();
  收起面板("掌门宝典");  // built the first time it is opened
  text("武林谱气势加成").set("+{}气势", 气势加成);
  button("神器").show(资源管理器::等级 >= Config大功能::模块("神器").显示等级);

  // The name is text typed by a player, so it must not be interpreted as markup.
  text("T宗门名字").set(engine::literal(资源管理器::门派名字));
  text("T宗门等级").set("{}级", 资源管理器::等级);
  node().descendant("玩家头像").get<玩家头像C>().设置头像数据(玩家头像C::自己的头像());
}

void 门派C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "打开掌门宝典") 打开掌门宝典();
  else if (name == "进阶攻略" || name == "好友按钮") toast("敬请期待!");
  else if (name == "查看武林谱气势加成按钮") panel("武林谱气势加成详情").show();
  else if (name == "关闭武林谱气势加成详情按钮") panel("武林谱气势加成详情").hide();
}

void 门派C::打开掌门宝典() {
  panel("掌门宝典").raise();
  panel("掌门宝典").show();
}

void 门派C::获取武林谱气势加成接口() { 获取武林谱气势加成返回处理(服务器请求C::提交byte(Frame(255, 132).u8(0))); }

bool 门派C::获取武林谱气势加成返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  气势加成 = reply.i32();
  return true;
}
