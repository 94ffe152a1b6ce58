/*
 * Draws the six offer cells and runs two advertisement flows, one that pays out an offer and one
 * that redraws the offers. Each flow goes from a button through its daily limit and the cool-down
 * to 调用奖励, then to 看完广告接口, whose reply is copied into the members and drawn by 初始化观影堂页面. Both
 * flows share one stamp, 上次观影time, so either advertisement holds up the other. A cell index
 * addresses 观影ID列表 and 当前观影次数, while the ids inside 观影ID列表 are keys of the offer table.
 */
#include "activities/viewing_hall/viewing_hall_screen.h"

#include "activities/viewing_hall/offer_table.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/quality_icon.h"
#include "core/util/math_tools.h"
#include "monetisation/ads/rewarded_ads.h"
#include "monetisation/cards/card_store.h"

namespace {

constexpr int 观影广告 = 18;
constexpr int 刷新广告 = 19;
constexpr int 每日刷新上限 = 1;

// Either card lifts the cool-down between advertisements; the daily limits are still checked for
// card holders.
bool 持卡() { return 月卡数据::月卡剩余天数 > 0 || 月卡数据::终身卡激活情况 == 1; }

std::int64_t 现在() { return QRTM::数学工具::获取系统时间戳(); }

// Nothing for an id that the table lacks: its cell stays blank, and its button does nothing.
const 观影堂Config::观影堂Data* 观影配置(int id) {
  const auto found = 观影堂Config::观影堂配置.find(id);
  return found == 观影堂Config::观影堂配置.end() ? nullptr : &found->second;
}

}  // namespace

// Of 元宝 and 金叶子, each is drawn as itself. A kind that has no icon shows an unknown beast.
std::pair<int, int> 观影堂C::图标(const 奖励展示Data& 奖励) {
  using enum 奖励类型;
  using 种类 = 通用品质图显示::种类;
  switch (奖励.类型()) {
    case 道具: return {种类::道具, 奖励.奖励id};
    case 装备: return {种类::装备, 奖励.奖励id};
    case 武功: return {种类::武功, 奖励.奖励id};
    case 银两: return {种类::银两, 奖励.奖励id};
    case 元宝: return {种类::元宝, 奖励.奖励id};
    case 金叶子: return {种类::金叶子, 奖励.奖励id};
    case 弟子魂魄: return {种类::弟子, 奖励.奖励id};
    case 参悟经验: return {种类::参悟经验, 奖励.奖励id};
    case 装备碎片: return {种类::装备, 奖励.奖励id};
    case 弟子: return {种类::弟子, 奖励.奖励id};
    default: return {种类::弟子, 0};
  }
}

// The state is read on the first showing of a day; a failed read is tried again at the next showing.
void 观影堂C::数据填充() {
  const int 今日 = QRTM::数学工具::获取当前DateTime().day();
  if (!读取过服务器数据 || 上次读取datetime != 今日) {
    if (读取资源接口()) {
      读取过服务器数据 = true;
      上次读取datetime = 今日;
    }
  }
  初始化观影堂页面();
}

void 观影堂C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  // The number in the button's name is the cell index, not the offer id.
  for (int i = 0; i < 位置数; ++i) {
    if (name == fmt::format("观影领奖{}", i)) return 点击观看广告(i);
  }
  if (name == "刷新按钮") 点击刷新方法();
  else if (name == "龙蛋") 龙蛋奖励预览();
  else if (name == "关闭特殊预览按钮") panel("特殊预览页面").hide();
}

bool 观影堂C::读取资源接口() { return 读取资源返回处理(服务器请求C::提交byte(Frame(103, 30).u8(0))); }

bool 观影堂C::读取资源返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  // The whole reply is read into locals, in wire order, before a member changes, so a read that
  // broke off would leave the old state whole.
  const int 刷新次数 = reply.u8();
  const int 孵化率_ = reply.u8();
  const int 孵化情况_ = reply.u8();
  std::array<int, 位置数> 各ID{}, 各次数{};
  for (int& id : 各ID) id = reply.u8();
  for (int& 次数 : 各次数) 次数 = reply.u8();

  今日已刷新次数 = 刷新次数;
  孵化率 = 孵化率_;
  孵化情况 = 孵化情况_;
  观影ID列表 = 各ID;
  当前观影次数 = 各次数;
  return true;
}

void 观影堂C::初始化观影堂页面() {
  text("T孵化进度").set("{}/{}", 孵化率, 孵化满值);
  // Without the cast this would be an integer division, and the bar would stay empty until 90;
  // with it, 45 of 90 fills half.
  image("孵化进度条").setFill(static_cast<float>(孵化率) / 孵化满值);
  text("T刷新次数").set("{}/{}", 今日已刷新次数, 每日刷新上限);
  panel("已孵化").show(孵化情况 == 1);

  for (int i = 0; i < 位置数; ++i) {
    const auto* 配置 = 观影配置(观影ID列表.at(i));
    panel(fmt::format("观影格{}", i)).show(配置 != nullptr);
    if (配置 == nullptr) continue;
    const auto& 奖励 = 配置->观影奖励;
    const auto [类型, id] = 图标(奖励);
    icon(fmt::format("商品品质图{}", i)).初始化(类型, id, 0);
    text(fmt::format("T观看次数{}", i)).set("{}/{}", 当前观影次数.at(i), 配置->每日观影上限);
    text(fmt::format("T数量{}", i)).set(奖励.奖励num);
  }

  // Only the flag is raised for a running cool-down; the next frame then shows the mask and its
  // countdown.
  if (持卡()) {
    观影冷却中 = false;
    收起面板("观影遮罩");
  } else if (冷却已过()) {
    收起面板("观影遮罩");
  } else {
    观影冷却中 = true;
  }
}

void 观影堂C::frame() {
  if (观影冷却中) 观影冷却页面显示();
}

void 观影堂C::观影冷却页面显示() {
  if (冷却已过()) {
    收起面板("观影遮罩");
    观影冷却中 = false;
    return;
  }
  panel("观影遮罩").show();
  // For a view at second 100 this gives 20 at 110 and 0 at 130, when the mask is still up; it goes
  // at 131.
  const auto 剩余 = 观影冷却时间 - (现在() - 上次观影time);
  for (int j = 0; j <= 位置数; ++j) text(fmt::format("T观影倒计时{}", j)).set("{}秒后可观影", 剩余);
}

// The cool-down ends only once more than its length has passed.
bool 观影堂C::冷却已过() const { return 现在() - 上次观影time > 观影冷却时间; }

void 观影堂C::等待提示() const { toast("训练师刚刚点过,请等待{}秒后再观看", 观影冷却时间 - (现在() - 上次观影time)); }

void 观影堂C::点击观看广告(int 观影ID) {
  const auto* 配置 = 观影配置(观影ID列表.at(观影ID));
  if (配置 == nullptr) return;
  // The cap is tested before the cool-down, so that a used-up offer says so at once instead of
  // asking for a wait first.
  if (当前观影次数.at(观影ID) >= 配置->每日观影上限) return toast("今日观影次数已达上限!");
  if (!持卡() && !冷却已过()) return 等待提示();
  // Kept in a member because neither callback is given the cell: it is sent with the report and
  // picks the count to raise.
  当前观影ID = 观影ID;
  奖励C::调用奖励([this] { 广告看完返回(); }, 观影广告);
}

void 观影堂C::广告看完返回() {
  奖励C::看完广告接口(观影广告, 当前观影ID, [this](Reply reply) { 广告确认接口返回(std::move(reply)); });
}

void 观影堂C::广告确认接口返回(Reply reply) {
  // Here 孵化情况 comes before 孵化率, the reverse of their order in 读取资源返回处理.
  const int 孵化情况_ = reply.u8();
  const int 孵化率_ = reply.u8();
  // The panel opens even for a view that paid nothing.
  领取奖励(reply);

  孵化情况 = 孵化情况_;
  孵化率 = 孵化率_;
  ++当前观影次数.at(当前观影ID);
  上次观影time = 现在();
  初始化观影堂页面();
}

void 观影堂C::点击刷新方法() {
  if (今日已刷新次数 >= 每日刷新上限) return toast("今日刷新次数已达上限!");
  if (!持卡() && !冷却已过()) return 等待提示();
  奖励C::调用奖励([this] { 刷新广告看完返回(); }, 刷新广告);
}

void 观影堂C::刷新广告看完返回() {
  奖励C::看完广告接口(刷新广告, 0, [this](Reply reply) { 刷新接口返回(std::move(reply)); });
}

void 观影堂C::刷新接口返回(Reply reply) {
  const int 刷新次数 = reply.u8();
  std::array<int, 位置数> 各ID{};
  for (int& id : 各ID) id = reply.u8();
  const int 孵化情况_ = reply.u8();
  const int 孵化率_ = reply.u8();
  const auto 奖励list = 解析返回字节工具::通用奖励list返回处理(reply);

  今日已刷新次数 = 刷新次数;
  观影ID列表 = 各ID;
  // The counts belong to cells, and the cells have just been given new offers, so they start from
  // zero.
  当前观影次数 = {};
  孵化情况 = 孵化情况_;
  孵化率 = 孵化率_;
  if (!奖励list.empty()) UIManager::instance->通用奖励弹出(奖励list);
  // A redraw starts the same cool-down as a paid view. The stamp is set before the page is drawn,
  // since the drawing decides from it whether to raise the mask.
  上次观影time = 现在();
  初始化观影堂页面();
}

// The seven icons are made on the first look, and shown again after.
void 观影堂C::龙蛋奖励预览() {
  panel("特殊预览页面").show();
  const auto 父物体 = panel("特殊预览父物体");
  if (父物体.childCount() > 0) return;
  for (const int 灵兽 : 可孵化灵兽ID) {
    const auto 图 = icon("特殊预览品质图").node().clone(父物体);
    图.get<通用品质图显示>().初始化(通用品质图显示::弟子, 灵兽);
    图.show();
  }
}
