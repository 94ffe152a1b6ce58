/*
 * Drives the four tabs of the qi page, the secret room and the filter panel. Button clicks are
 * told apart by name, while commands from list rows arrive through observers with the row's index,
 * which is looked up in the same view that the list shows. Actions are checked locally first, then
 * sent, and the panel is repainted only from the state left by a successful answer. Countdowns are
 * refreshed on every fixed step while practice runs, and it is they that reveal the collect
 * buttons.
 */
#include "qi/qi_screen.h"

#include "activities/tasks/task_store.h"
#include "core/ui/atlas.h"
#include "core/ui/paged_list.h"
#include "monetisation/ads/rewarded_ads.h"
#include "qi/qi_changes.h"
#include "shell/player/resources.h"

namespace {

constexpr int 跳过练气广告 = 4, 密室广告 = 16;
constexpr int 练气任务 = 8;
constexpr int 真气上限个数提示 = 150;
constexpr int 最高等级 = 10;

// Each names a tab and its panel.
constexpr std::array 分页名{"练气", "已有真气", "进阶真气", "真气碎片"};

std::string 分页按钮(int 页) { return fmt::format("{}tab", 分页名.at(页)); }
// Modes count from 1 and the table from 0, hence the subtraction here and wherever the table is
// read.
std::string 模式按钮(int 模式) { return fmt::format("选择练气{}次", 练气模式表.at(模式 - 1).练气次数); }

void 升级真气(int 序号) {
  // The choice is kept in the store, not passed along, so it must be set before the dialog opens.
  // It stays set even when the level check refuses.
  真气数据::当前升级真气data = 真气数据::根据序号获取筛选真气(序号);
  if (真气数据::当前升级真气data->真气等级 >= 最高等级) return toast("真气已达到最大等级");
  UIManager::instance->OpenUI_不关闭其他UI("真气升级");
}

void 进阶真气(int 序号) {
  真气数据::当前升级真气data = 真气数据::根据序号获取可进阶真气(序号);
  if (真气数据::当前升级真气data->真气进阶等级 >= 真气运行Data::最高进阶等级) return toast("真气进阶已达到最大等级");
  UIManager::instance->OpenUI_不关闭其他UI("真气进阶");
}

}  // namespace

void 真气C::created() {
  UI基类::created();
  instance = this;
  observe(*this, "升级真气", 升级真气);
  observe(*this, "进阶真气", 进阶真气);
  observe(*this, "锁定真气", [this](int 序号) { 锁定真气(序号); });
  observe(*this, "合成真气", [this](int 序号) { 合成真气(序号); });
}

void 真气C::数据填充() {
  真气数据::真气排序方法();
  首次进入页面.refresh([this] { return 练气.向服务器读取练气信息(); });
  显示分页(练气页);
  初始化练气面板();
}

void 真气C::fixedStep() {
  if (练气.练气状态) 刷新练气倒计时();
  // The secret room is built the first time it is entered, and counts down from then.
  if (密室.高级练气状态 && 面板容器.contains("密室练气面板")) 刷新高级练气倒计时();
}

void 真气C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "练气按钮") 练气方法();
  else if (name == "收气按钮") 收气方法();
  else if (name == "跳过练气按钮") 奖励C::调用奖励([this] { 跳过练气返回方法(); }, 跳过练气广告);
  else if (name == "确认结果按钮") panel("练气结果面板").hide();
  else if (name == "密室按钮") 进出密室(true);
  else if (name == "退出密室按钮") 进出密室(false);
  else if (name == "高级练气按钮") 高级练气方法();
  else if (name == "高级收气按钮") 高级收气方法();
  else if (name == "减高级练气时间按钮") 奖励C::调用奖励([this] { 减高级练气时间返回方法(); }, 密室广告);
  else if (name == "筛选按钮") 打开筛选();
  else if (name == "确认筛选按钮") 确认筛选方法();
  else if (name == "取消筛选按钮") panel("筛选面板").hide();
  else if (name == "确认真气分解提示") panel("真气分解提示").hide();
  else if (name == "碎片交换按钮") UIManager::instance->OpenUI_不关闭其他UI("碎片坊");
  else 筛选.切换(btn);

  // Tab and mode names are composed from tables, so they are matched here after the chain. They
  // pass through the filter's toggle first, which ignores names it does not know.
  for (int 页 = 练气页; 页 <= 真气碎片页; ++页) {
    if (name == 分页按钮(页)) 点击分页(页);
  }
  for (int 模式 = 1; 模式 <= engine::count(练气模式表); ++模式) {
    if (name == 模式按钮(模式)) 选择练气方法(模式);
  }
}

void 真气C::点击分页(int 页) {
  // Clicking the open tab changes nothing, so its filter survives; moving to either qi tab clears
  // the filter.
  if (页 == 上次选中的筛选是) return;
  if (页 == 已有真气页 || 页 == 进阶真气页) {
    真气数据::初始化筛选条件();
    // Read before the page is shown, so that its list is filled from fresh data.
    真气数据::需要读取真气列表.refresh(真气数据::向服务器读取真气列表);
  }
  显示分页(页);
}

void 真气C::显示分页(int 页) {
  上次选中的筛选是 = 页;
  for (int i = 练气页; i <= 真气碎片页; ++i) {
    button(分页按钮(i)).image().set(图集C::获取tab页选中图(i == 页 ? 1 : 0));
    // A page that the template defers is built the first time it is shown.
    const auto 面板 = fmt::format("{}面板", 分页名.at(i));
    i == 页 ? panel(面板).show() : 收起面板(面板);
  }
}

void 真气C::初始化练气面板() {
  const bool 练气中 = 练气.练气状态;
  text("T练气倒计时").show(练气中);
  text("T练气状态").set(练气中 ? "练气中" : "");
  image("练气人物图").show(练气中);
  for (int 模式 = 1; 模式 <= engine::count(练气模式表); ++模式) button(模式按钮(模式)).show(!练气中);
  button("练气按钮").show(!练气中);
  button("跳过练气按钮").show(练气中 && 练气.可以跳过());
  // Hidden first, because the countdown refresh below shows it again when the time is already up.
  button("收气按钮").hide();

  if (练气中) 刷新练气倒计时();
  else 选择练气方法(1);
  if (engine::count(真气数据::真气列表) >= 真气上限个数提示) panel("真气分解提示").show();
}

// Once the time is over, the text is emptied and the collect button takes the place of the skip
// button. The practice state itself stays on until the qi is collected.
void 真气C::刷新练气倒计时() const {
  const auto 剩余 = 练气.剩余();
  text("T练气倒计时").set(剩余.over() ? "" : 剩余.hoursText() + "后可收气");
  if (!剩余.over()) return;
  text("T练气状态").set("练气完成");
  button("收气按钮").show();
  button("跳过练气按钮").hide();
}

void 真气C::选择练气方法(int 模式) {
  当前选择练气模式 = 模式;
  for (int i = 1; i <= engine::count(练气模式表); ++i) button(模式按钮(i)).child(1).show(i == 模式);
  text("T预计所需银两").set(练气模式表.at(模式 - 1).练气所需银两);
}

void 真气C::练气方法() {
  if (练气.练气状态) return toast("练气中");
  if (资源管理器::银两 < 练气模式表.at(当前选择练气模式 - 1).练气所需银两) return toast("碧玉不足");
  每日任务Data::做任务(练气任务);
  if (练气.向服务器发送练气接口(当前选择练气模式)) 初始化练气面板();
}

void 真气C::收气方法() {
  if (!练气.练气状态) return toast("并未练气");
  const auto 结果 = 练气.向服务器发送收气接口(node().setting<int>("甲乙真气自动转化为气海"));
  if (!结果) return;
  panel("练气结果面板").show();
  text("T练气结果").set("获得真气:{}个\n获得气海:{}点", 结果->真气个数, 结果->气海点数);
  初始化练气面板();
}

void 真气C::跳过练气返回方法() {
  奖励C::看完广告接口(跳过练气广告, 0, [this](Reply reply) { 广告确认接口返回(std::move(reply)); });
}

// What a skip does is the server's to say.
void 真气C::广告确认接口返回(Reply reply) {
  奖励C::领取岚誉点(reply);
  // When the read fails, the raised flag makes the next filling of the page try again.
  if (!练气.向服务器读取练气信息()) 首次进入页面 = true;
  初始化练气面板();
  // This must follow the repaint, which may have shown the button again.
  button("跳过练气按钮").hide();
}

void 真气C::进出密室(bool 进入) {
  panel("密室练气面板").show(进入);
  panel("普通练气面板").show(!进入);
  // The ordinary panel is repainted on the way out, since its practice may have moved on
  // meanwhile.
  if (!进入) return 初始化练气面板();
  密室.按需读取();
  初始化高级练气面板();
}

void 真气C::初始化高级练气面板() const {
  const bool 练气中 = 密室.高级练气状态;
  text("T高级练气倒计时").show(练气中);
  text("T高级练气状态").set(练气中 ? "密室练气中" : "");
  // Outside practice, either the start button or the notice that today's practice is done is
  // visible, never both.
  button("高级练气按钮").show(!练气中 && 密室.今日练气情况 == 0);
  panel("今日练气已完成").show(!练气中 && 密室.今日练气情况 != 0);
  button("减高级练气时间按钮").show(练气中);
  button("高级收气按钮").hide();
  if (练气中) 刷新高级练气倒计时();
}

void 真气C::刷新高级练气倒计时() const {
  const auto 剩余 = 密室.剩余();
  text("T高级练气倒计时").set(剩余.over() ? "" : 剩余.hoursText() + "后可收取碎片");
  if (!剩余.over()) return;
  text("T高级练气状态").set("密室练气完成");
  button("高级收气按钮").show();
  button("减高级练气时间按钮").hide();
}

void 真气C::高级练气方法() {
  if (密室.高级练气状态) return toast("练气中");
  if (密室.今日练气情况 == 1) return toast("今日练气已完成");
  if (!资源管理器::判断金叶子与元宝是否满足(密室练气数据::所需灵石)) return toast("灵石不足");
  if (密室.向服务器发送高级练气接口()) 初始化高级练气面板();
}

void 真气C::高级收气方法() {
  if (!密室.高级练气状态) return toast("并未练气");
  if (密室.向服务器发送高级收气接口()) 初始化高级练气面板();
}

void 真气C::减高级练气时间返回方法() {
  奖励C::看完广告接口(密室广告, 0, [this](Reply reply) { 广告确认接口返回2(std::move(reply)); });
}

void 真气C::广告确认接口返回2(Reply reply) {
  奖励C::领取岚誉点(reply);
  // The advert is counted locally and the panel repainted, without reading the room again.
  ++密室.广告减少时间次数;
  初始化高级练气面板();
}

void 真气C::打开筛选() {
  筛选.初始化筛选条件(*this);
  panel("筛选面板").show();
}

void 真气C::确认筛选方法() const {
  // New conditions can change how many rows there are, so the paging is refreshed along with the
  // page; a lock below alters one row and refreshes only the page.
  if (筛选.确认筛选方法()) list("真气列表").刷新页面_刷新翻页();
  panel("筛选面板").hide();
}

void 真气C::锁定真气(int 序号) const {
  真气数据::当前升级真气data = 真气数据::根据序号获取筛选真气(序号);
  if (真气数据::更改真气锁定状态接口(*真气数据::当前升级真气data)) list("真气列表").刷新页面();
}

void 真气C::合成真气(int 序号) const {
  const auto 碎片 = 真气数据::根据序号获取真气碎片(序号);
  if (!碎片->是否满足合成条件()) return toast("真气碎片不足");
  if (!真气数据::向服务器发送合成真气接口(碎片->id)) return;
  // Composing from exactly 90 pieces drops the stack, which can leave the current page beyond the
  // end of the list.
  list("真气碎片列表").刷新页面_越界回首页();
  toast("合成成功");
}
