/*
 * Runs the butterfly-valley screen, from reading the day's state through casting, weaving and
 * accepting a catch to spending points in the shop. A button leads to a method that checks the
 * limits where there are any, then to a request whose handler updates the members and redraws. A
 * cast stores six butterflies and marks them unconfirmed, weaving replaces them, and accepting
 * clears the mark. While the mark stands, 初始化页面 shows the result panel, so a catch left undecided
 * comes back when the screen is filled again.
 */
#include "activities/healer/healer_screen.h"

#include <algorithm>

#include "activities/hub/hub_screen.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/paged_list.h"
#include "core/ui/source_registry.h"
#include "core/util/math_tools.h"
#include "disciples/disciple_store.h"
#include "engine/log.h"
#include "shell/player/resources.h"

namespace {

constexpr std::array 古诗{"蝶舞花间梦", "仙影月下行", "云遮古谷静", "风送香气清 ",
                          "夜幕覆山色", "银光洒谷中", "仙踪若可寻", "幸运自将临"};

std::string 古诗文本(int 行) { return "T古诗" + std::to_string(行 + 1); }

// The date on the server's clock: a read on the same day of another month is not today's.
std::string 今天() { return QRTM::数学工具::获取年月日(); }

}  // namespace

std::string 蝶谷医圣C::根据图案id获得名字(int id) {
  switch (id) {
    case 1: return "<color=#FFDB00>日耀蝶</color>";
    case 2: return "<color=#FFFFFF>皓月蝶</color>";
    case 3: return "<color=#00D41F>翡冷蝶</color>";
    case 4: return "<color=#8C8C8C>剑影蝶</color>";
    case 5: return "<color=#9BCF00>烟雨蝶</color>";
    case 6: return "<color=#D66DFF>天外蝶</color>";
    default: return "";
  }
}

// The clamp keeps the index within the 18 entries: level 20 reads 66270, and a level below 0 reads
// 50.
int 蝶谷医圣C::熟络度经验上限() const { return 熟络度升级所需.at(std::clamp(熟络度等级, 0, 17)); }

// Integer division raises the price every four paid weavings: counts 0 to 3 cost 5, 4 to 7 cost
// 10, and 8 costs 15.
int 蝶谷医圣C::获取改运所需元宝() const { return 5 * (今日元宝改运次数 / 4) + 5; }

// In single precision, as the server reckons it: level 2 is 1.0999999, so 10150 gives 11164.
int 蝶谷医圣C::根据熟络度等级算出新的指点经验(int 天外蝶数) const {
  float 倍数 = 1.0f;
  // Levels 1 to 9 add 0.05 each and later ones 0.15, so level 10 gives about 1.6. The steps are
  // summed one by one because a single multiplication can round differently and move the
  // whole-number result by one.
  for (int 级 = 1; 级 <= 熟络度等级; ++级) 倍数 += 级 <= 9 ? 0.05f : 0.15f;
  return engine::toInt(static_cast<float>(指点经验组.at(天外蝶数)) * 倍数);
}

void 蝶谷医圣C::获取熟络度经验(int num) {
  熟络度经验 += num;
  // Looked up before the level rises, since the threshold depends on it. At level 0, 48 + 5 = 53
  // reaches 50 and leaves level 1 with 3.
  const int 上限 = 熟络度经验上限();
  if (熟络度经验 >= 上限) {
    熟络度等级 += 1;
    熟络度经验 -= 上限;
  }
}

// Gives 0 to 6, which is what the seven-entry tables 指点经验组 and 蝶谷积分组 are indexed by.
int 蝶谷医圣C::天外蝶数量() const { return static_cast<int>(std::ranges::count(位置图案Ary, 天外蝶)); }

void 蝶谷医圣C::数据填充() {
  if (读取信息日 != 今天()) 获取蝶谷医圣信息接口();
  初始化页面();
  // Ends a verse still being typed, so that two routines never write to the same lines.
  stopRoutines();
  start(古诗文动画());
}

bool 蝶谷医圣C::获取蝶谷医圣信息接口() {
  const 奇遇C::加载期间 加载中;
  return 获取蝶谷医圣信息返回处理(服务器请求C::提交byte(Frame(255, 222).u8(0)));
}

bool 蝶谷医圣C::获取蝶谷医圣信息返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  const int 抛掷 = reply.u8();
  const int 免费改运 = reply.u8();
  const int 等级 = reply.i16();
  const int 经验 = reply.i32();
  const int 积分 = reply.i32();
  std::array<int, 6> 图案{};
  for (int& 蝶 : 图案) 蝶 = reply.u8();
  const bool 未确认 = reply.u8() == 1;
  const int 元宝改运 = reply.i16();

  今日抛掷次数 = 抛掷;
  免费改运次数 = 免费改运;
  熟络度等级 = 等级;
  熟络度经验 = 经验;
  善恶值 = 积分;
  位置图案Ary = 图案;
  蝶谷结果未确认状态 = 未确认;
  今日元宝改运次数 = 元宝改运;
  // Stamped only after a successful read; after a failure the old date stays and the next filling
  // asks again.
  读取信息日 = 今天();
  return true;
}

void 蝶谷医圣C::初始化页面() const {
  text("T今日可抛掷次数").set(抛掷次数上限 - 今日抛掷次数);
  text("T免费改运次数").set(免费改运上限 - 免费改运次数);
  刷新熟络度();
  text("T善恶值").set(善恶值);
  if (蝶谷结果未确认状态) 初始化结果面板();
}

void 蝶谷医圣C::刷新熟络度() const {
  const int 上限 = 熟络度经验上限();
  text("T熟络度等级").set("等级{}", 熟络度等级);
  text("T熟络度经验").set("{}/{}", 熟络度经验, 上限);
  image("进度条").setFill(static_cast<float>(熟络度经验) / static_cast<float>(上限));
}

void 蝶谷医圣C::刷新善恶值() const {
  text("T善恶值").set(善恶值);
  text("T善恶值2").set("蝶谷积分:{}", 善恶值);
}

void 蝶谷医圣C::初始化结果面板() const {
  panel("抛掷结果").show();
  for (int 位置 = 0; 位置 < engine::count(位置图案Ary); ++位置) {
    const int 图案 = 位置图案Ary.at(位置);
    text("T蝶" + std::to_string(位置)).set(根据图案id获得名字(图案));
    panel("天外蝶" + std::to_string(位置)).show(图案 == 天外蝶);
  }
  根据图案组设置数值结果();
  // The same condition decides in 改运方法 whether the price is checked, so the two must stay in step.
  const bool 付费 = 免费改运次数 >= 免费改运上限;
  text("T改运文字").set(付费 ? "乾坤织网" : "粗麻布网");
  panel("元宝改运").show(付费);
  if (付费) text("T元宝改运所需").set(获取改运所需元宝());
}

void 蝶谷医圣C::根据图案组设置数值结果() const {
  // At level 0, three 天外蝶 show 10 points and 43526 experience.
  const int 数 = 天外蝶数量();
  text("T结果名字").set("捕到{}只天外蝶", 数);
  text("T增加善恶值").set("蝶谷积分:+{}", 蝶谷积分组.at(数));
  text("T增加指点经验").set("总指点经验:+{}", 根据熟络度等级算出新的指点经验(数));
}

void 蝶谷医圣C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  // The quantity panel sees each click first; a name it handles goes no further.
  if (数量面板.点击(name)) return;
  if (name == "抛掷按钮") 抛掷方法();
  else if (name == "改运按钮") 改运方法();
  else if (name == "确定结果按钮") 确认结果接口();
  else if (name == "商店按钮") 打开商店();
  else if (name == "关闭商城") panel("商店页面").hide();
  else if (name == "信息按钮") panel("蝶谷医圣信息页面").show();
  else if (name == "关闭蝶谷医圣信息") panel("蝶谷医圣信息页面").hide();
  else if (name == "查看蝶谷医圣规则") panel("蝶谷医圣规则说明").show();
  else if (name == "关闭蝶谷医圣规则说明") panel("蝶谷医圣规则说明").hide();
  else if (name == "查看改运规则") panel("改运规则").show();
  else if (name == "关闭改运规则") panel("改运规则").hide();
  else if (name == "续命按钮") panel("续命页面").show();
  else if (name == "关闭续命页面") panel("续命页面").hide();
  else if (name == "确定兑换按钮") 兑换商品();
}

// Casting and weaving.

void 蝶谷医圣C::抛掷方法() {
  if (今日抛掷次数 >= 抛掷次数上限) return toast("捕捉次数不足");
  抛掷接口();
}

bool 蝶谷医圣C::抛掷接口() { return 抛掷返回处理(服务器请求C::提交byte(Frame(255, 223).u8(0))); }

bool 蝶谷医圣C::抛掷返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,捕捉未成功,请稍后重试!")) return false;
  std::array<int, 6> 图案{};
  for (int& 蝶 : 图案) 蝶 = reply.u8();

  // The reply holds only the butterflies, so the cast is counted here.
  今日抛掷次数 += 1;
  位置图案Ary = 图案;
  蝶谷结果未确认状态 = true;
  初始化页面();
  return true;
}

// The last position decides alone whether weaving again is worth it.
void 蝶谷医圣C::改运方法() {
  if (位置图案Ary.back() == 天外蝶) return toast("无需织网了");
  if (免费改运次数 >= 免费改运上限 && !资源管理器::判断金叶子与元宝是否满足(获取改运所需元宝()))
    return toast("灵石不足");
  改运接口();
}

bool 蝶谷医圣C::改运接口() { return 改运返回处理(服务器请求C::提交byte(Frame(255, 224).u8(0))); }

bool 蝶谷医圣C::改运返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,织网未成功,请稍后重试!")) return false;
  std::array<int, 6> 图案{};
  for (int& 蝶 : 图案) 蝶 = reply.u8();
  const int 元宝 = reply.i32();
  const int 金叶子 = reply.i32();
  // Four bytes here, although the state reply sends the same count in two.
  const int 元宝改运 = reply.i32();

  // The reply has no free count, so it is kept here, and before the result panel is drawn: the
  // fifth free weaving takes it from 4 to 5 and the panel switches to the paid net and its price.
  if (免费改运次数 < 免费改运上限) {
    免费改运次数 += 1;
    text("T免费改运次数").set(免费改运上限 - 免费改运次数);
  }
  位置图案Ary = 图案;
  资源管理器::更新元宝(元宝);
  资源管理器::更新金叶子(金叶子);
  今日元宝改运次数 = 元宝改运;
  // Comes before the result panel, because a level gained here raises the guidance experience
  // shown there.
  获取熟络度经验(5);  // Every weaving, free or paid.
  刷新熟络度();
  初始化结果面板();
  return true;
}

bool 蝶谷医圣C::确认结果接口() { return 确认结果返回处理(服务器请求C::提交byte(Frame(255, 225).u8(0))); }

// The server credits the experience itself; the toast only says how much.
bool 蝶谷医圣C::确认结果返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,领取奖励未成功,请稍后重试!")) return false;
  const int 积分 = reply.i32();

  // Worked out from the catch still held, as the reply brings only the new points total, not the
  // gain.
  const int 数 = 天外蝶数量();
  const int 经验 = 根据熟络度等级算出新的指点经验(数);
  // Three is the first count with points in 蝶谷积分组; below it only the experience is announced.
  if (数 >= 3) toast("恭喜获得蝶谷积分:{},灵兽指点经验:{}", 蝶谷积分组.at(数), 经验);
  else toast("获得灵兽指点经验:{}", 经验);
  善恶值 = 积分;
  // Cleared before 初始化页面, which would otherwise bring the result panel straight back.
  蝶谷结果未确认状态 = false;
  panel("抛掷结果").hide();
  初始化页面();
  return true;
}

// The shop.

void 蝶谷医圣C::打开商店() {
  const auto 今日 = QRTM::数学工具::获取今日系统时间字符串();
  // A failed read leaves both marks as they were, so the next opening tries again. The panel opens
  // either way.
  if ((!读取过续命商店 || 上次读取续命商店time != 今日) && GameMainData::续命商店初始化数据()) {
    读取过续命商店 = true;
    上次读取续命商店time = 今日;
  }
  刷新善恶值();
  panel("商店页面").show();
}

void 蝶谷医圣C::操作数据源单行(int ID, int 操作序号) {
  列表选中唯一ID = ID;
  engine::log("{}  操作了数据行0{}", 操作序号, ID);
  // Operation 1 takes ID as a row of the shop; operation 0 takes it as a number for finding a
  // disciple.
  if (操作序号 == 1) {
    商品Data = GameMainData::行<续命商店数据>(ID);
    打开兑换面板();
  } else if (操作序号 == 0) {
    打开续命(ID);
  }
}

void 蝶谷医圣C::打开兑换面板() {
  if (数量面板.打开(商品Data->剩余兑换数量)) text("T所选商品").set(商品Data->兑换物名字());
}

void 蝶谷医圣C::兑换商品() {
  if (善恶值 < 商品Data->兑换积分 * 数量面板.数量()) return toast("剩余蝶谷积分不足");
  兑换商品接口();
}

bool 蝶谷医圣C::兑换商品接口() {
  return 兑换商品返回处理(服务器请求C::提交byte(Frame(255, 230).i16(商品Data->兑换序号).i16(数量面板.数量()).u8(0)));
}

bool 蝶谷医圣C::兑换商品返回处理(const Reply& reply) {
  if (!回复成功(reply, "网络波动,兑换奖励未成功,请稍后重试!", 静默)) return false;
  // Taken once, before the panel closes, so that stock, reward and price all use the same amount.
  const int 数量 = 数量面板.数量();
  toast("兑换成功");
  商品Data->剩余兑换数量 -= 数量;
  UIManager::instance->通用奖励弹出(商品Data->所得(数量));
  数量面板.关闭();
  list("商城列表").刷新页面();
  // No total is read from this reply, so the price comes off here: 100 points less 3 goods at 20
  // leave 40.
  善恶值 -= 商品Data->兑换积分 * 数量;
  刷新善恶值();
  return true;
}

// The disciples old enough for a longer life.
void 蝶谷医圣C::打开续命(int 序号) const {
  const auto 弟子 = 新弟子数据C::根据ID获取续命弟子(序号);
  // Does nothing when the lookup finds no disciple. The life-extension screen gets the 唯一ID as
  // text, not the row number.
  if (弟子) UIManager::instance->OpenUI_不关闭其他UI("弟子续命", std::to_string(弟子->唯一ID));
}

// The verse, typed a line at a time on every showing.
Routine 蝶谷医圣C::古诗文动画() const {
  for (int 行 = 0; 行 < engine::count(古诗); ++行) {
    // Stopping the routine need not stop a tween already running on a label, so each is ended
    // before its text is cleared.
    text(古诗文本(行)).killTweens();
    text(古诗文本(行)).set("");
  }
  co_await 0.2s;
  for (int 行 = 0; 行 < engine::count(古诗); ++行) {
    // Waits for the line to finish before the next begins: 1.1 s of typing and 0.35 s of pause,
    // about 11.8 s for all eight with the opening delay.
    co_await text(古诗文本(行)).typewrite(古诗.at(行), engine::Seconds(文字动画时间)).ease(Ease::Linear);
    co_await 0.35s;
  }
}
