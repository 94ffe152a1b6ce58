/*
 * Sends the player's words to the world chat and holds back the buttons for phrases and emojis
 * while a cooldown runs. The count of messages today and the time of the last one decide both the
 * wait and the limit; replies update them, and 刷新冷却 reads them every frame. Free text takes
 * another path, which asks for a token in the bag instead of the cooldown. Both paths end in 发言成功.
 */
#include "shell/chat/send_screen.h"

#include "activities/tasks/task_store.h"
#include "core/net/gateway.h"
#include "core/util/countdown.h"
#include "core/util/math_tools.h"
#include "core/util/scene_tools.h"
#include "shell/bag/bag_store.h"
#include "shell/chat/world_chat.h"

namespace {

constexpr int 每日上限 = 200;
constexpr int 发言任务 = 9;
constexpr auto 不可发言颜色 = Color::rgb(152, 152, 152);

enum 状态 { 成功 = 1, 含敏感词 = 101, 已达上限 = 110, 太频繁 = 111 };

// Up to 49 messages the wait is 5 seconds, from 50 to 99 it is 10, and from 100 on 60.
int 冷却秒数(int 今日次数) { return 今日次数 < 50 ? 5 : 今日次数 < 100 ? 10 : 60; }

void 提示未成功(int status) {
  if (status == 已达上限) toast("今日发送消息数已达上限!");
  else if (status == 太频繁) toast("发送消息太频繁啦!");
  else toast("网络波动,发言未成功,请稍后重试!");
}

}  // namespace

void 千里传音C::created() {
  UI基类::created();
  operation("选择固定发言", [this] { 固定发言接口(聊天::固定发言); });
  operation("选择表情", [this] { 固定发言接口(聊天::表情发言); });
}

void 千里传音C::数据填充() { 刷新冷却(); }

void 千里传音C::初始化发言() {
  const auto 父物体 = panel("发言父物体"), 预制体 = node().descendant("发言预制体");
  UITool::清空子物体(父物体);
  for (int i = 0; i < engine::count(聊天::可选固定聊天); ++i) {
    const auto 条目 = 预制体.clone(父物体);
    条目.text("文字").set(聊天::可选固定聊天.at(i));
    // The name carries the phrase's number, which 固定发言接口 parses back when the entry is pressed.
    条目.setName(std::to_string(i));
    条目.show();
  }
}

void 千里传音C::打开常用语() {
  // The exchange clears the flag as it is read, so the entries are cloned once, at the first
  // opening.
  if (std::exchange(常用语未列出, false)) 初始化发言();
  panel("选择发言面板").show();
}

void 千里传音C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "发送按钮") 发言方法();
  else if (name == "发表情按钮") panel("选择表情面板").show();
  else if (name == "发文字按钮") 打开常用语();
  else if (name == "关闭选择表情" || name == "关闭选择发言") 关闭选择面板();
}

void 千里传音C::刷新冷却() {
  const auto 冷却 = Countdown::until(上次发送传音时间戳 + 冷却秒数(今日发送传音次数));
  const bool 次数用尽 = 今日发送传音次数 >= 每日上限;
  // A used-up day hides the countdown, as waiting would not help.
  if (次数用尽) text("T倒计时").set("今日发送消息数已达上限");
  else text("T倒计时").set(冷却.over() ? "" : fmt::format("还剩{}秒冷却", 冷却.totalSeconds()));

  const bool 可以发言 = !次数用尽 && 冷却.over();
  for (const auto& btn : {button("发表情按钮"), button("发文字按钮")}) {
    btn.setEnabled(可以发言);
    btn.image().setTint(可以发言 ? Color::white : 不可发言颜色);
  }
}

void 千里传音C::关闭选择面板() {
  收起面板("选择表情面板");
  收起面板("选择发言面板");
}

void 千里传音C::固定发言接口(聊天::发言类型 发送表情) {
  const int 发送的序号 = engine::parseInt(Button::lastPressed().name());
  关闭选择面板();
  固定发言返回处理(服务器请求C::提交byte(Frame(173).u8(发送表情).u8(发送的序号).u8(0)));
}

void 千里传音C::固定发言返回处理(Reply reply) {
  if (reply.status() == 成功) {
    const int 今日次数 = reply.i32();
    每日任务Data::做任务(发言任务);
    return 发言成功(今日次数);
  }
  // These two refusals carry the server's own figures. Storing them makes the next frame show the
  // right limit or countdown.
  if (reply.status() == 已达上限) 今日发送传音次数 = reply.i32();
  if (reply.status() == 太频繁) 上次发送传音时间戳 = reply.i64();
  提示未成功(reply.status());
}

void 千里传音C::发言方法() {
  const auto 内容 = input("Inp发言内容").get();
  if (内容.empty()) toast("发言内容不能为空");
  else if (聊天::内容过长(内容)) toast("传音内容长度超过50");
  else if (背包config::获取道具数量(聊天::千里传音令) < 1) toast("千里传音令不足，无法发言");
  else 传音返回处理(聊天::发送自由发言(内容));
}

void 千里传音C::传音返回处理(Reply reply) {
  if (reply.status() == 成功) return 发言成功(reply.i32());
  if (reply.status() == 含敏感词) return toast("发言内容存在敏感词!");
  if (reply.status() == 已达上限) 今日发送传音次数 = reply.i32();
  提示未成功(reply.status());
}

// The count is stored before the time matters: the 50th message already brings the 10 second wait.
// The feed is then polled at once, so the new line need not wait for the next regular poll.
void 千里传音C::发言成功(int 今日次数) {
  今日发送传音次数 = 今日次数;
  上次发送传音时间戳 = QRTM::数学工具::获取系统时间戳();
  世界消息C::instance->刷新传音方法();
  关闭页面();
}
