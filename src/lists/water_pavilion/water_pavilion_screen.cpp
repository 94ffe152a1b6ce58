/*
 * Runs the first pavilion: three manuals to exchange for tokens, a paid refresh of them, and the
 * daily boxes, the first of which is paid for by watching an ad. Button methods check locally what
 * they can and then send; the reply handlers take the counts and balances from the server and
 * redraw the part that changed. The timer step counts down to the next change and reads the
 * pavilion again once that time has passed.
 */
#include "lists/water_pavilion/water_pavilion_screen.h"

#include "activities/hub/hub_store.h"
#include "core/net/gateway.h"
#include "core/net/reward.h"
#include "core/util/math_tools.h"
#include "data/art_table.h"
#include "data/manual_bonus.h"
#include "data/quality.h"
#include "equipment/manuals/manual_store.h"
#include "monetisation/ads/rewarded_ads.h"
#include "shell/player/resources.h"

namespace {

constexpr int 读取命令 = 106, 购买命令 = 107, 兑换命令 = 108, 刷新命令 = 109;

}  // namespace

void 水阁C::created() {
  UI基类::created();
  instance = this;
}

void 水阁C::数据填充() {
  向服务器读取水阁信息();
  初始化水阁匣信息();
  初始化兑换秘诀();
}

水阁C::秘诀位 水阁C::读取秘诀位(Reply& reply) {
  秘诀位 位;
  位.武功ID = reply.i16();
  位.品质 = reply.u8();
  位.加成类型 = reply.u8();
  位.已兑换 = reply.u8();
  位.兑换价格 = reply.i16();
  return 位;
}

水阁C::三格 水阁C::读取三格(Reply& reply) {
  三格 格;
  for (auto& 位 : 格) 位 = 读取秘诀位(reply);
  return 格;
}

// Splits the slots over five parallel arrays; the same index in each means the same slot, so they
// have to be written together.
void 水阁C::放入三格(const 三格& 格) {
  for (int i = 0; i < 格数; ++i) {
    秘诀武功ID.at(i) = 格.at(i).武功ID;
    秘诀品质.at(i) = 格.at(i).品质;
    秘诀加成类型.at(i) = 格.at(i).加成类型;
    秘诀是否已兑换.at(i) = 格.at(i).已兑换;
    秘诀兑换价格.at(i) = 格.at(i).兑换价格;
  }
}

void 水阁C::向服务器读取水阁信息() {
  // This local lives to the end of the function, so it spans both the request and the handling of
  // its reply.
  const 奇遇状态::加载期间 加载中;
  水阁信息返回处理(服务器请求C::提交byte(Frame(255, 读取命令).u8(0)));
}

void 水阁C::水阁信息返回处理(Reply reply) {
  if (!回复成功(reply)) return;
  const int 秘诀令 = reply.i32();
  const int 已购买 = reply.u8();
  const auto 下次刷新 = reply.i64();
  const auto 格 = 读取三格(reply);

  库存秘诀令 = 秘诀令;
  水阁匣今日已购买次数 = 已购买;
  下次自动刷新时间戳 = 下次刷新;
  放入三格(格);
  // Lets fixedStep run. Until a first read succeeds the flag stays true, as the time of the next
  // change is still 0 and would count as passed.
  读取服务器信息中 = false;
}

void 水阁C::初始化水阁匣信息() const {
  text("T今日水阁匣可购买次数").set(每日水阁匣次数 - 水阁匣今日已购买次数);
  // With none bought the ad text replaces the price; after one box the price is 25, after seven
  // 175.
  const bool 免费 = 水阁匣今日已购买次数 == 0;
  text("T看广告免费").show(免费);
  text("T购买水阁匣价格").show(!免费);
  text("T购买水阁匣价格").set(水阁匣今日已购买次数 * 水阁匣单价);
}

void 水阁C::初始化兑换秘诀() const {
  text("T剩余秘诀令").set("剩余秘诀令:{}", 库存秘诀令);
  for (int i = 0; i < 格数; ++i) {
    const auto 序号 = std::to_string(i);
    const auto& 武功 = 武功Config::查看元数据(秘诀武功ID.at(i));
    // Two colours are in play: the name takes the manual's own quality from the table, the bonus
    // in brackets the quality of this slot.
    const auto 秘诀色 = GameConfig::通过品质获取颜色参数(static_cast<品质>(秘诀品质.at(i)));
    text("T秘诀名字" + 序号)
        .set("<color={}>{}</color><color={}>\n【{}】</color>", GameConfig::通过品质获取颜色参数(武功.品质),
             武功.武功名字, 秘诀色, 秘诀数据C::加成名字(static_cast<秘诀加成>(秘诀加成类型.at(i))));
    text("T所需秘诀令" + 序号).set(秘诀兑换价格.at(i));
    button("兑换秘诀" + 序号).setLabel(秘诀是否已兑换.at(i) == 1 ? "已兑换" : "兑换");
  }
}

void 水阁C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "购买水阁匣按钮") 购买水阁匣方法();
  else if (name == "刷新水阁按钮") 刷新水阁方法();
  else if (name.starts_with("兑换秘诀")) {
    const int 序号 = engine::parseInt(name.substr(std::string_view("兑换秘诀").size()));
    if (序号 >= 0 && 序号 < 格数) 兑换秘诀方法(序号);
  }
}

void 水阁C::购买水阁匣方法() {
  const int 次数 = 水阁匣今日已购买次数;
  // The first box leaves here for the ad, so the limit and balance checks below apply from the
  // second on.
  if (次数 <= 0) return 奖励C::调用奖励([this] { 广告看完返回(); }, 水阁匣广告);
  if (次数 >= 每日水阁匣次数) return toast("今日购买次数不足");
  if (!资源管理器::判断金叶子与元宝是否满足(次数 * 水阁匣单价)) return toast("灵石不足");
  购买水阁匣接口();
}

void 水阁C::购买水阁匣接口() { 购买水阁匣返回处理(服务器请求C::提交byte(Frame(255, 购买命令).u8(0))); }

void 水阁C::购买水阁匣返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,购买未成功,请稍后重试!")) return;
  const int 次数 = reply.u8();
  const int 元宝 = reply.i32();
  const int 金叶子 = reply.i32();
  // Rewards come after the count and both balances, and have to be read in that place.
  const auto 奖励 = 解析返回字节工具::通用奖励list返回处理(reply);

  水阁匣今日已购买次数 = 次数;
  资源管理器::更新元宝(元宝);
  资源管理器::更新金叶子(金叶子);
  UIManager::instance->通用奖励弹出(奖励);
  初始化水阁匣信息();
}

// The local check is by the slot's quality, whatever price it shows; a quality beyond the three has no price here
// and is left to the server.
void 水阁C::兑换秘诀方法(int 序号) {
  if (秘诀是否已兑换.at(序号) == 1) return toast("秘诀已经兑换过了");
  const int 品质 = 秘诀品质.at(序号);
  // The quality is the index into the prices: quality 1 needs 600, so 500 tokens are refused here
  // without a request.
  if (品质 >= 0 && 品质 < engine::count(水阁位品质对应价格) && 库存秘诀令 < 水阁位品质对应价格.at(品质))
    return toast("秘诀令不足");
  // Stored because the request and the handler of its reply both read it.
  当前兑换序号 = 序号;
  兑换水阁秘诀接口();
}

void 水阁C::兑换水阁秘诀接口() {
  兑换水阁秘诀返回处理(服务器请求C::提交byte(Frame(255, 兑换命令).u8(当前兑换序号).u8(0)));
}

void 水阁C::兑换水阁秘诀返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,兑换奖励未成功,请稍后重试!")) return;
  const int 秘诀令 = reply.i32();

  toast("兑换成功");
  库存秘诀令 = 秘诀令;
  // The new manual is not added locally; this flag asks for the manual list to be read again.
  秘诀数据C::需要重新读取秘诀list = true;
  秘诀是否已兑换.at(当前兑换序号) = 1;
  初始化兑换秘诀();
}

void 水阁C::刷新水阁方法() {
  if (!资源管理器::判断金叶子与元宝是否满足(水阁刷新价格)) return toast("灵石不足");
  刷新水阁接口();
}

void 水阁C::刷新水阁接口() { 刷新水阁返回处理(服务器请求C::提交byte(Frame(255, 刷新命令).u8(0))); }

// A paid refresh leaves the time of the next change as it was.
void 水阁C::刷新水阁返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,刷新未成功,请稍后重试!")) return;
  // Here the slots come before the balances, unlike the purchase reply, where the balances precede
  // the rewards.
  const auto 格 = 读取三格(reply);
  const int 元宝 = reply.i32();
  const int 金叶子 = reply.i32();

  toast("刷新成功");
  放入三格(格);
  资源管理器::更新元宝(元宝);
  资源管理器::更新金叶子(金叶子);
  初始化兑换秘诀();
}

// The callback captures this, so the screen has to be alive when the answer arrives.
void 水阁C::广告看完返回() {
  奖励C::看完广告接口(水阁匣广告, 0, [this](Reply reply) { 广告确认接口返回(std::move(reply)); });
}

void 水阁C::广告确认接口返回(Reply reply) {
  const int 次数 = reply.u8();
  const auto 奖励 = 解析返回字节工具::通用奖励list返回处理(reply);
  // Read after the rewards, as both come from one reply in order, but credited once the rewards
  // are shown.
  const auto 岚誉点 = 奖励C::读取岚誉点(reply);

  水阁匣今日已购买次数 = 次数;
  UIManager::instance->通用奖励弹出(奖励);
  奖励C::入账岚誉点(岚誉点);
  初始化水阁匣信息();
}

void 水阁C::fixedStep() {
  if (读取服务器信息中) return;
  const auto 现在 = QRTM::数学工具::获取系统时间戳();
  const auto 剩余 = 下次自动刷新时间戳 - 现在;
  if (剩余 <= 0) {
    // 上次自动读取时间戳 starts at 0, so the first read after the change time goes out at once.
    if (现在 - 上次自动读取时间戳 < 自动读取间隔) return;
    // Stamped before the request, so the ten seconds count from the sending.
    上次自动读取时间戳 = 现在;
    读取服务器信息中 = true;
    向服务器读取水阁信息();
    // The read updates members but draws nothing, so both parts are redrawn here.
    初始化水阁匣信息();
    初始化兑换秘诀();
    return;
  }
  // 7384 seconds left become 2 hours, 3 minutes and 4 seconds.
  刷新剩余小时 = static_cast<int>(剩余 / 3600);
  刷新剩余分钟 = static_cast<int>(剩余 % 3600 / 60);
  刷新剩余秒 = static_cast<int>(剩余 % 60);
  text("T刷新水阁倒计时").set("{}小时{}分{}秒后刷新", 刷新剩余小时, 刷新剩余分钟, 刷新剩余秒);
}
