/*
 * Shows a disciple's progress through the eight layers and, once these are complete, through the
 * cycles. Each fill takes the record anew by ID and stores two costs, one for a single step and
 * one for the rest of the meridian or cycle. A button passes a request function and one of these
 * costs to 运功, which compares it with the player's power, sends the request and refreshes the page
 * on success.
 */
#include "disciples/meridians/meridian_screen.h"

#include "battle/lineup/lineup_store.h"
#include "core/ui/atlas.h"
#include "disciples/meridians/meridians.h"
#include "shell/player/resources.h"
#include "shell/tutorial/hint_screen.h"

using namespace 弟子经脉;

void 弟子经脉C::打开(int 弟子ID) {
  初始化(弟子ID);
  向服务器读取甲弟子经脉信息(弟子ID);
  node().show();
}

void 弟子经脉C::数据填充() {
  data = 新弟子数据C::根据唯一ID获取弟子(查看弟子ID);
  // Without an owned disciple of this ID the screen hides itself; the helpers below dereference
  // data unchecked.
  if (!data) return node().hide();
  const 进度 当前{data->已经激活大经脉num, data->已经激活小经脉num, data->当前已经激活穴位num, data->当前周天num};

  for (int i = 1; i <= 重数; ++i) image(fmt::format("技能图{}", i)).set(图集C::获取经脉技能图(i, i <= 当前.重));
  执行填充(*data);
  node().setLook("opened", 当前.穴);
  text("当前周天").set("运转周天:{}", 当前.周天);
  text("功力num").set(资源管理器::功力num);

  // Both costs follow the current stage, so the same two fields serve the acupoint buttons and the
  // cycle buttons.
  冲穴需要功力 = 下一步功力(当前);
  一键冲穴所需功力 = 冲满功力(当前);
  panel("周天页面").show(八脉圆满());
  panel("八脉页面").show(!八脉圆满());
  text(八脉圆满() ? "周天消耗功力" : "消耗功力").set(冲穴需要功力);
  text(八脉圆满() ? "一键冲周天所需功力" : "一键冲穴所需功力").set(一键冲穴所需功力);
  // A disciple with any progress goes straight to the acupoints; for a new one 开脉按钮 swaps the
  // panels and sends nothing.
  显示冲穴面板(当前.重 + 当前.脉 + 当前.穴 > 0);
  非强制引导C::首次提示("首次进入经脉");
}

bool 弟子经脉C::八脉圆满() const { return data->已经激活大经脉num >= 重数; }

void 弟子经脉C::显示冲穴面板(bool 显示) const {
  panel("开脉面板").show(!显示);
  panel("冲穴面板").show(显示);
}

void 弟子经脉C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "开脉按钮") 显示冲穴面板(true);
  else if (name == "冲穴按钮") 冲穴(向服务器发送冲穴, 冲穴需要功力, "剩余功力不足");
  else if (name == "一键冲穴") 冲穴(向服务器发送一键冲穴, 一键冲穴所需功力, "剩余功力不够一键冲穴了");
  else if (name == "冲周天按钮") 运功(向服务器发送冲周天, 冲穴需要功力, "剩余功力不足");
  else if (name == "一键冲周天") 运功(向服务器发送一键冲周天, 一键冲穴所需功力, "剩余功力不够一键冲周天了");
  else if (name == "查看周天说明按钮") panel("周天说明详情").show();
  else if (name == "关闭周天说明详情按钮") panel("周天说明详情").hide();
  else if (name == "关闭按钮") 阵容数据::需要重新读取面板数据.refresh(阵容数据::向服务器读取阵容弟子面板数据);
}

// Acupoint requests stop at the eighth layer. Cycle buttons call 运功 directly, as they belong to
// the stage after it.
void 弟子经脉C::冲穴(请求 发送, int 所需功力, const char* 不足提示) {
  if (八脉圆满()) toast("灵兽经脉已修炼圆满");
  else 运功(发送, 所需功力, 不足提示);
}

void 弟子经脉C::运功(请求 发送, int 所需功力, const char* 不足提示) {
  if (资源管理器::功力num < 所需功力) return toast("{}", 不足提示);
  if (!发送(*data)) return;
  node().trigger("触发");
  enabled();
}
