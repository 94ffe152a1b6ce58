/*
 * Runs the merchant's two tabs and the purchase panel they share. Choosing a row stores it in 所选商品
 * or 所选礼包 and opens the panel; the limit, the price and the request then branch on 上次筛选页面, so the
 * tab and the chosen row must belong together. Each frame on the pack tab drives the countdown.
 */
#include "lists/merchant/merchant_screen.h"

#include <algorithm>

#include "activities/activity_registry.h"
#include "core/ui/atlas.h"
#include "core/ui/paged_list.h"
#include "core/ui/quality_icon.h"
#include "core/ui/source_registry.h"
#include "core/util/math_tools.h"
#include "data/item_table.h"
#include "shell/player/resources.h"

using namespace std::chrono_literals;

namespace {

constexpr int 金鼎 = 6, 金钥匙 = 7;
constexpr int 礼包单次上限 = 999;
constexpr int 礼包活动天数 = 7;

const std::map<std::string, int> 增减按钮{
    {"jia1", 1}, {"jia10", 10}, {"jia100", 100}, {"jian1", -1}, {"jian10", -10}, {"jian100", -100},
};

// 不限购 is -1 and would pass for nothing left, so it becomes the cap for a single purchase.
int 可购数量(const 礼包数据::运行data_& 礼包) {
  return 礼包.今日还可购买次数 == 礼包数据::运行data_::不限购 ? 礼包单次上限 : 礼包.今日还可购买次数;
}

}  // namespace

void 商贾C::created() {
  UI基类::created();
  instance = this;
  observe(*this, "购买", [this](int 序号) { 购买(序号); });
}

void 商贾C::初始化(int /*ID*/) {
  after(0.2s, [this] { 打开礼包(); });
}

void 商贾C::数据填充() {
  显示分页(商品页);
  const auto 今日 = QRTM::数学工具::获取当前DateTime().date();
  if (上次读取资源日 != 今日) {
    // Kept in a variable so that the packs are read even when the goods fail. The day is noted
    // only if both succeed; otherwise the next fill tries again.
    const bool 读到商品 = 商贾config::向服务器读取商贾信息();
    if (GameMainData::礼包初始化数据() && 读到商品) 上次读取资源日 = 今日;
  }
  // On day 2 of the event this gives the midnight 5 days after today's.
  活动结束时间戳 = QRTM::数学工具::toStamp(今日 + std::chrono::days(礼包活动天数 - 活动工具C::礼包活动第几天));
}

// The seconds left stop at 0, so the packs are read again just once when the time is up.
void 商贾C::frame() {
  if (上次筛选页面 != 礼包页) return;
  const auto 剩余 = 活动剩余();
  // The exchange stores the new seconds and returns the old, so the rest runs only when the number
  // changes. The initial -1 differs from any real count, which lets the first frame through.
  if (std::exchange(已显示剩余秒, 剩余.totalSeconds()) == 剩余.totalSeconds()) return;
  if (剩余.over()) GameMainData::礼包初始化数据();
  礼包列表().刷新页面_越界回首页();
}

void 商贾C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (增减按钮.contains(name)) 设置数量(购买数量 + 增减按钮.at(name));
  else if (name == "确定购买按钮") 确定购买();
  else if (name == "关闭购买按钮") panel("购买数量面板").hide();
  else if (name == "商贾tab" && 上次筛选页面 != 商品页) 打开商品();
  else if (name == "礼包tab" && 上次筛选页面 != 礼包页) 打开礼包();
  else if (name == "赞助按钮") UIManager::instance->OpenUI_不关闭其他UI("赞助");
}

void 商贾C::显示分页(分页 页) {
  上次筛选页面 = 页;
  // What the panel offers belongs to the tab that opened it.
  收起面板("购买数量面板");
  button("商贾tab").image().set(图集C::获取tab页选中图(页 == 商品页 ? 1 : 0));
  button("礼包tab").image().set(图集C::获取tab页选中图(页 == 礼包页 ? 1 : 0));
  list("商贾列表").node().show(页 == 商品页);
  // The packs' list is built when its tab is first chosen.
  if (页 == 礼包页 || 礼包列表已建()) 礼包列表().node().show(页 == 礼包页);
  node().descendant("礼包活动").show(页 == 礼包页);
}

翻页型列表基类& 商贾C::礼包列表() const { return node().child("礼包列表").get<翻页型列表基类>(); }

bool 商贾C::礼包列表已建() const {
  // Searches only the nodes that exist already, so 显示分页 can leave the packs' list unbuilt while
  // the goods are shown.
  return std::ranges::any_of(node().childrenBuiltSoFar(), [](const Node& 列表) { return 列表.name() == "礼包列表"; });
}

void 商贾C::打开商品() {
  显示分页(商品页);
  list("商贾列表").刷新页面_刷新翻页();
}

void 商贾C::打开礼包() {
  显示分页(礼包页);
  礼包列表().刷新页面_刷新翻页();
}

void 商贾C::购买(int 序号) {
  所选商品 = 商贾config::商贾运行list.at(序号);
  if (所选商品->剩余次数() <= 0) return toast("今日购买次数不足");
  打开购买面板(所选商品->物品ID, 所选商品->物品ID == 金鼎 || 所选商品->物品ID == 金钥匙);
}

void 商贾C::操作数据源单行(int ID, int 操作序号) {
  if (操作序号 != 0) return;
  UI基类::操作数据源单行(ID, 操作序号);
  所选礼包 = GameMainData::行<礼包数据>(ID);
  if (所选礼包->VIP要求 > 资源管理器::Vip等级) return toast("VIP等级未达标");
  if (可购数量(*所选礼包) <= 0) return toast("今日购买次数不足");
  // Checks the price of one pack; 确定购买 checks the whole sum once the quantity is settled.
  if (!资源管理器::判断金叶子与元宝是否满足(所选礼包->售价)) return toast("灵石不足");
  打开购买面板(所选礼包->物品ID, true);
}

void 商贾C::打开购买面板(int 物品ID, bool 可按百增减) {
  panel("购买数量面板").show();
  icon("购买物品图").初始化(通用品质图显示::道具, 物品ID);
  text("购买物品名称").set(GameConfig::get道具元Data(物品ID).名字);
  button("jia100").show(可按百增减);
  button("jian100").show(可按百增减);
  // Needs the chosen row and the tab to be set already, because the limit and the price are read
  // from them.
  设置数量(1);
}

void 商贾C::设置数量(int 数量) {
  // The lower bound is applied last, so the result is at least 1: with 3 left, 10 becomes 3 and -9
  // becomes 1.
  购买数量 = std::max(1, std::min(数量, 数量上限()));
  text("购买数量").set(购买数量);
  text("购买价格").set(":{}", 购买价格());
}

int 商贾C::数量上限() const { return 上次筛选页面 == 商品页 ? 所选商品->剩余次数() : 可购数量(*所选礼包); }

int 商贾C::购买价格() const { return 上次筛选页面 == 商品页 ? 所选商品->总价(购买数量) : 所选礼包->售价 * 购买数量; }

void 商贾C::确定购买() {
  if (!资源管理器::判断金叶子与元宝是否满足(购买价格())) return toast("灵石不足");
  if (!发送购买()) return;
  panel("购买数量面板").hide();
  (上次筛选页面 == 商品页 ? list("商贾列表") : 礼包列表()).刷新页面_越界回首页();
}

bool 商贾C::发送购买() const {
  // The row is passed by reference, so a successful purchase raises its count before the list is
  // refreshed.
  if (上次筛选页面 == 商品页) return 商贾config::向服务器读取商贾购买(*所选商品, 购买数量);
  if (所选礼包->活动礼包()) return 商贾config::向服务器发送购买活动礼包(所选礼包->物品ID, 购买数量);
  return 商贾config::向服务器发送购买礼包(所选礼包->物品ID, 购买数量);
}
