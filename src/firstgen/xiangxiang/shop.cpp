/*
 * Runs two prize wheels, paid in 元宝, and an exchange that sells goods for 香囊. The first showing
 * reads holdings, spin counts and remaining purchases from the server into 香香商店资源; later replies
 * overwrite those figures, and the pages are drawn from them. Both wheels share one current price,
 * which is worked out as a wheel is drawn and then tested by the spin, so a wheel must be drawn
 * again whenever its count, the five-spin switch or the wheel shown changes.
 */
#include "firstgen/xiangxiang/shop.h"

#include <fmt/core.h>

#include "core/net/answer.h"
#include "core/net/older_request.h"
#include "core/ui/ui_manager.h"
#include "engine/save.h"
#include "shell/player/resources.h"

namespace {

constexpr std::string_view 读取失败 = "资源获取失败!";
constexpr int 每次香囊 = 20;

Reply 提交() { return 旧版请求::提交(旧版请求::普通帧()); }

// A switch is saved as 0 or 1, and one never saved counts as off.
bool 设置开着(const char* key) { return engine::save::load<int>(key, 0) != 0; }

}  // namespace

香香商店资源::香香商店兑换 香香商店资源::getdata(int 道具id) {
  // The middle number is the price in 香囊 and the last is the limit kind: 0 none, 1 daily, 2
  // weekly, 3 monthly. An id not listed gets a default entry.
  switch (道具id) {
    case 101: return {0, 1, 0};
    case 102: return {0, 60, 1};
    case 103: return {0, 80, 1};
    case 104: return {0, 400, 1};
    case 201: return {0, 50, 1};
    case 202: return {0, 200, 1};
    case 203: return {0, 600, 2};
    case 204: return {0, 700, 2};
    case 301: return {0, 3600, 4};
    case 302: return {0, 4888, 3};
    case 303: return {0, 5588, 4};
    case 304: return {0, 400, 1};
    default: return {};
  }
}

void 香香商店UIBase::created() {
  UIBase::created();
  operation("打开积分转盘页面", [this] { 打开积分转盘页面(); });
  operation("关闭积分转盘页面", [this] { 关闭积分转盘页面(); });
  operation("打开培养丹转盘", [this] { 打开培养丹转盘(); });
  operation("打开功力转盘", [this] { 打开功力转盘(); });
  operation("培养丹_转", [this] { 培养丹_转(); });
  operation("功力_转", [this] { 功力_转(); });
  operation("打开香香商店兑换", [this] { 打开香香商店兑换(); });
  operation("关闭香香商店兑换", [this] { 关闭香香商店兑换(); });
  operation("关闭道具详情", [this] { 关闭道具详情(); });
  operation("点击商品", [this](int index) { 点击商品(index); });
  operation("购买商品", [this] { 购买商品(); });
  operation("切换一键五次", [this] { 切换一键五次(); });
  operation("切换跳过动画", [this] { 切换跳过动画(); });
  operation("CloseUI", [this] { CloseUI(); });
}

// The state is read once a screen, at the first showing whose read succeeds: a failed read is tried again at the next.
void 香香商店UIBase::enabled() {
  if (首次进入读取资源 && 向服务器读取资源信息()) 首次进入读取资源 = false;
}

bool 香香商店UIBase::向服务器读取资源信息() { return 香香商店资源返回处理(提交()); }

// Nine limits packed three to a byte; the last byte carries goods 10 in its units and goods 11 in its hundreds.
void 香香商店UIBase::读取兑换次数(Reply& reply, int 偏移) {
  using namespace 旧版请求;
  std::array<int, 12> 次数{};
  // Goods 0 has no limit, and −1 is the value that 购买商品 lets through.
  次数.at(0) = -1;
  for (int k = 0; k < 3; ++k) {
    const int b = 字节(reply, 偏移 + k);
    // Each decimal digit is one limit: a byte of 123 gives 3 to goods 1, 2 to goods 2 and 1 to
    // goods 3. A byte ends at 255, so the goods read from the hundreds can have no more than 2
    // left.
    次数.at(1 + 3 * k) = 个位(b);
    次数.at(2 + 3 * k) = 十位(b);
    次数.at(3 + 3 * k) = 百位(b);
  }
  const int 末 = 字节(reply, 偏移 + 3);
  次数.at(10) = 个位(末);
  次数.at(11) = 百位(末);
  香香商店资源::道具剩余兑换次数 = 次数;
}

bool 香香商店UIBase::香香商店资源返回处理(Reply reply) {
  using namespace 旧版请求;
  // The reply is ten bytes: 香囊 in 0 to 3, the two spin counts in 4 and 5, and the packed limits in
  // 6 to 9. The length is tested before anything is stored, so a short reply changes nothing and
  // the next showing reads again.
  if (!够长(reply, 10, 读取失败)) return false;
  const int 香囊 = 整数(reply, 0), 培养丹 = 字节(reply, 4), 功力 = 字节(reply, 5);

  香香商店资源::持有香囊数量 = 香囊;
  香香商店资源::今日培养丹转盘次数 = 培养丹;
  香香商店资源::今日功力转盘次数 = 功力;
  读取兑换次数(reply, 6);
  return true;
}

// The wheel page, the exchange and the goods' details wait to be built until the player first opens one.
void 香香商店UIBase::建转盘页面() {
  if (积分转盘页面) return;
  积分转盘页面 = 部分("积分转盘页面");
  const auto 找 = [this](std::string_view name) { return 积分转盘页面.descendant(name); };
  培养丹转盘页面 = 找("培养丹转盘页面");
  功力转盘页面 = 找("功力转盘页面");
  跳过动画图标 = 找("跳过动画图标");
  一键五次图标 = 找("一键五次图标");
  T本次消耗元宝 = 找("T本次消耗元宝").text();
  T每次获取香囊 = 找("T每次获取香囊").text();
  T剩余元宝 = 找("T剩余元宝").text();
  T剩余金叶子 = 找("T剩余金叶子").text();
  T转盘今日次数 = 找("T转盘今日次数").text();
}

void 香香商店UIBase::建兑换页面() {
  if (香香兑换页面) return;
  香香兑换页面 = 部分("香香兑换页面");
  香香商品Content = 香香兑换页面.descendant("香香商品Content");
  T当前拥有香囊 = 香香兑换页面.descendant("T当前拥有香囊").text();
}

void 香香商店UIBase::建道具信息页面() {
  if (道具信息页面) return;
  道具信息页面 = 部分("道具信息页面");
  T道具售价 = 道具信息页面.descendant("T道具售价").text();
}

void 香香商店UIBase::显示开关图标() {
  // The icons belong to the wheel page, so it has to be built before they are shown or hidden.
  建转盘页面();
  跳过动画图标.show(设置开着(k香香跳过动画));
  一键五次图标.show(设置开着(k香香一键五次));
}

void 香香商店UIBase::标出转盘(bool 功力) const {
  积分转盘页面.descendant("培养丹转盘标签").setLook("selected", !功力);
  积分转盘页面.descendant("功力转盘标签").setLook("selected", 功力);
}

void 香香商店UIBase::打开积分转盘页面() {
  建转盘页面();
  积分转盘页面.show();
  培养丹转盘页面.show();
  功力转盘页面.hide();
  标出转盘(false);
  显示开关图标();
  绘制培养丹转盘();
}

void 香香商店UIBase::打开培养丹转盘() {
  建转盘页面();
  培养丹转盘页面.show();
  功力转盘页面.hide();
  标出转盘(false);
  绘制培养丹转盘();
}

void 香香商店UIBase::打开功力转盘() {
  建转盘页面();
  功力转盘页面.show();
  培养丹转盘页面.hide();
  标出转盘(true);
  绘制功力转盘();
}

// The switches take effect at the next price: the panel shown is priced again at once.
void 香香商店UIBase::切换一键五次() {
  建转盘页面();
  engine::save::store(k香香一键五次, 设置开着(k香香一键五次) ? 0 : 1);
  显示开关图标();
  // Whichever wheel is visible decides whose count sets the new price.
  if (功力转盘页面.shown()) 绘制功力转盘();
  else 绘制培养丹转盘();
}

void 香香商店UIBase::切换跳过动画() {
  engine::save::store(k香香跳过动画, 设置开着(k香香跳过动画) ? 0 : 1);
  显示开关图标();
}

// The spins already made today index the price table, so the next spin's price is the entry at 次数.
// With the five-spin switch on, after 3 spins, entries 3 to 7 are added up for 100 香囊. The sum
// stops at the table's end: with two entries left it covers those two and shows 40. Past the end
// both figures stay 0.
void 香香商店UIBase::计算价格(int 次数) {
  本次消耗元宝 = 0;
  本次获取香囊 = 0;
  if (设置开着(k香香一键五次)) {
    for (int i = std::max(次数, 0); i <= 次数 + 4 && i < static_cast<int>(转盘所需元宝.size()); ++i) {
      本次消耗元宝 += 转盘所需元宝.at(i);
      本次获取香囊 += 每次香囊;
    }
  } else if (次数 >= 0 && 次数 < static_cast<int>(转盘所需元宝.size())) {
    本次消耗元宝 = 转盘所需元宝.at(次数);
    本次获取香囊 = 每次香囊;
  }
}

void 香香商店UIBase::绘制转盘页面(int 今日次数) {
  建转盘页面();
  // This also sets the price that 培养丹_转 and 功力_转 compare with the balance.
  计算价格(今日次数);
  T本次消耗元宝.set(本次消耗元宝);
  T每次获取香囊.set(本次获取香囊);
  T剩余元宝.set(资源管理器::元宝);
  T剩余金叶子.set(资源管理器::金叶子);
  T转盘今日次数.set("今日次数:{}/{}", 今日次数, 转盘上限次数);
}

void 香香商店UIBase::培养丹_转() {
  // The limit is tested before the balance, so a player short of both is told of the limit.
  if (香香商店资源::今日培养丹转盘次数 >= 转盘上限次数) {
    失败("今日剩余次数不足!");
  } else if (资源管理器::元宝 >= 本次消耗元宝) {
    // One spin and five go out alike; the server tells them apart.
    培养丹转返回处理(提交());
  } else {
    失败("元宝不足!");
  }
}

void 香香商店UIBase::功力_转() {
  if (香香商店资源::今日功力转盘次数 >= 转盘上限次数) {
    失败("今日剩余次数不足!");
  } else if (资源管理器::元宝 >= 本次消耗元宝) {
    功力转返回处理(提交());
  } else {
    失败("元宝不足!");
  }
}

bool 香香商店UIBase::培养丹转返回处理(Reply reply) {
  using namespace 旧版请求;
  // Byte 0 is the gain, bytes 1 to 4 the new 香囊 total, and byte 5 the day's new spin count.
  if (!够长(reply, 6, 读取失败)) return false;
  const int 所得 = 字节(reply, 0), 香囊 = 整数(reply, 1), 次数 = 字节(reply, 5);
  if (所得 == 0) return false;  // Refused, silently.

  toast("获得培养丹:{}", 所得);
  香香商店资源::持有香囊数量 = 香囊;
  // The count is stored before drawing, because the next price is looked up by it.
  香香商店资源::今日培养丹转盘次数 = 次数;
  绘制培养丹转盘();
  return true;
}

bool 香香商店UIBase::功力转返回处理(Reply reply) {
  using namespace 旧版请求;
  // The layout matches the other wheel's reply; only the count stored and the wheel redrawn
  // differ.
  if (!够长(reply, 6, 读取失败)) return false;
  const int 所得 = 字节(reply, 0), 香囊 = 整数(reply, 1), 次数 = 字节(reply, 5);
  if (所得 == 0) return false;  // Refused, silently.

  toast("获得功力:{}", 所得);
  香香商店资源::持有香囊数量 = 香囊;
  香香商店资源::今日功力转盘次数 = 次数;
  绘制功力转盘();
  return true;
}

void 香香商店UIBase::打开香香商店兑换() {
  建兑换页面();
  香香兑换页面.show();
  绘制兑换页面();
}

// A row of limit kind 4 keeps its template's text.
void 香香商店UIBase::绘制兑换页面() {
  建兑换页面();
  T当前拥有香囊.set("您当前持有香囊{}个", 香香商店资源::持有香囊数量);
  // Row i, 商品id and the remaining purchases share one index, so their orders must agree. The loop
  // ends at the shorter of goods and rows.
  for (int i = 0; i < static_cast<int>(商品id.size()) && i < 香香商品Content.childCount(); ++i) {
    const auto 行 = 香香商品Content.child(i);
    const auto 商品 = 香香商店资源::getdata(商品id.at(i));
    const auto 限制 = 行.descendant("兑换限制").text();
    const int 剩余 = 香香商店资源::道具剩余兑换次数.at(i);
    switch (商品.兑换限制) {
      case 0: 限制.set("无兑换限制"); break;
      case 1: 限制.set("每天{}次", 剩余); break;
      case 2: 限制.set("每周{}次", 剩余); break;
      case 3: 限制.set("每月{}次", 剩余); break;
      default: break;
    }
    行.descendant("价格").text().set("X{}", 商品.道具价格);
  }
}

void 香香商店UIBase::点击商品(int index) {
  // An index outside the goods is dropped here, so 当前查看详情index, which 购买商品 uses later, is never
  // set from one.
  if (index < 0 || index >= static_cast<int>(商品id.size())) return;
  建道具信息页面();
  道具信息页面.show();
  当前查看详情index = index;
  T道具售价.set(香香商店资源::getdata(商品id.at(index)).道具价格);
}

void 香香商店UIBase::购买商品() {
  const int i = 当前查看详情index;
  const int 剩余 = 香香商店资源::道具剩余兑换次数.at(i);
  // −1 means unlimited and passes; 0 means that the purchases are used up.
  if (剩余 != -1 && 剩余 < 1) {
    失败("超过最大购买次数!");
  } else if (香香商店资源::持有香囊数量 >= 香香商店资源::getdata(商品id.at(i)).道具价格) {
    // The server is sent the position in the list, not the goods id, so reordering 商品id would
    // change what is bought.
    商品购买返回处理(旧版请求::提交(旧版请求::参数帧(i)));
  } else {
    失败("天元个数不足!");
  }
}

bool 香香商店UIBase::商品购买返回处理(Reply reply) {
  using namespace 旧版请求;
  // Byte 0 tells success, bytes 1 to 4 hold the new 香囊 total, and 5 to 8 the same packed limits
  // that the first read has at 6.
  if (!够长(reply, 9, "购买失败!")) return false;
  if (字节(reply, 0) == 0) return false;  // Refused, silently.
  const int 香囊 = 整数(reply, 1);

  toast("购买成功!");
  if (道具信息页面) 道具信息页面.hide();
  香香商店资源::持有香囊数量 = 香囊;
  读取兑换次数(reply, 5);
  // Drawn last, so that the rows show the new balance and limits.
  绘制兑换页面();
  return true;
}
