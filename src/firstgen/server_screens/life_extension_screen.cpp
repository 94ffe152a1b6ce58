/*
 * Sends each action to the server and copies the counters in its reply into 续命资源, from which the
 * page is painted. Opening the screen reads all counters, a throw or free re-roll shows the result
 * panel, and confirming hides that panel and repaints the page.
 */
#include "firstgen/server_screens/life_extension_screen.h"

#include <fmt/core.h>

#include "core/net/older_request.h"

namespace {

constexpr std::string_view 读取失败 = "资源获取失败!";

Reply 提交() { return 旧版请求::提交(旧版请求::普通帧()); }

}  // namespace

void 续命UIBase::created() {
  UIBase::created();
  const auto 文字 = [this](std::string_view name) { return node().descendant(name).text(); };
  T投掷次数 = 文字("T投掷次数");
  T免费改运 = 文字("T免费改运");
  T熟落度等级 = 文字("T熟落度等级");
  T当前熟络度 = 文字("T当前熟络度");
  T当前善恶值 = 文字("T当前善恶值");
  operation("掷方法", [this] { 掷方法(); });
  operation("免费改运方法", [this] { 免费改运方法(); });
  operation("确定结果方法", [this] { 确定结果方法(); });
}

// The server's counters are read once a process, at the first showing that brings them.
void 续命UIBase::enabled() {
  // A reply that is too short leaves the flag set, so the next showing asks again.
  if (首次进入读取资源 && 向服务器读取资源信息()) 首次进入读取资源 = false;
  初始化页面();
}

bool 续命UIBase::向服务器读取资源信息() { return 续命资源返回处理(提交()); }

bool 续命UIBase::续命资源返回处理(Reply reply) {
  using namespace 旧版请求;
  if (!够长(reply, 36, 读取失败)) return false;
  const int b0 = 字节(reply, 0), b17 = 字节(reply, 17), b18 = 字节(reply, 18), b23 = 字节(reply, 23);
  const int 善恶 = 整数(reply, 1), 等级 = 整数(reply, 5), 熟络 = 整数(reply, 9), 扬善1 = 整数(reply, 13);
  const int 惩恶2 = 整数(reply, 19), 银两5万 = 整数(reply, 24), 银两50万 = 整数(reply, 28), 银两500万 = 整数(reply, 32);

  using namespace 续命资源;
  // One byte carries several counters as decimal digits: 205 means 5 throws and 2 free re-rolls.
  今日可抛掷次数 = 个位(b0);
  免费改运次数 = 百位(b0);
  拥有善恶值 = 善恶;
  熟络度等级 = 等级;
  当前熟络度 = 熟络;
  已兑换扬善令_1 = 扬善1;
  已兑换扬善令_5 = 个位(b17);
  已兑换扬善令_10 = 十位(b17);
  已兑换扬善令_15 = 百位(b17);
  已兑换扬善令_20 = 个位(b18);
  已兑换扬善令_100 = 百位(b18);
  已兑换惩恶令_2 = 惩恶2;
  已兑换惩恶令_10 = 个位(b23);
  已兑换惩恶令_30 = 十位(b23);
  已兑换惩恶令_100 = 百位(b23);
  已兑换银两_50000 = 银两5万;
  已兑换银两_500000 = 银两50万;
  已兑换银两_5000000 = 银两500万;
  return true;
}

void 续命UIBase::初始化页面() {
  using namespace 续命资源;
  T投掷次数.set("今日可抛掷次数:{}", 今日可抛掷次数);
  T免费改运.set("免费改运:{}", 免费改运次数);
  T熟落度等级.set("熟络度:等级{}", 熟络度等级);
  // The next level costs ten times the current one: level 3 holding 12 shows "12/30".
  T当前熟络度.set("{}/{}", 当前熟络度, 10 * 熟络度等级);
  T当前善恶值.set("善恶值:{}", 拥有善恶值);
}

void 续命UIBase::掷方法() { 掷方法返回处理(提交()); }

void 续命UIBase::免费改运方法() { 掷方法返回处理(提交()); }

void 续命UIBase::确定结果方法() { 确定结果方法返回处理(提交()); }

// One byte both picks the gain and carries the counts. A byte that picks no gain shows none.
bool 续命UIBase::掷方法返回处理(Reply reply) {
  if (!旧版请求::够长(reply, 1, 读取失败)) return false;
  const int s = 旧版请求::字节(reply, 0);

  // The result waits to be built until the first throw.
  if (!投掷结果显示) {
    投掷结果显示 = 部分("投掷结果显示");
    // This text lies inside the result panel, so it can be looked up only once the panel is built.
    T本次善恶值增加 = 投掷结果显示.descendant("T本次善恶值增加").text();
  }
  投掷结果显示.show();
  // A byte of 3 shows a gain of 20 and leaves 3 throws and no re-rolls. 105 lies past the table,
  // so it picks no gain but still leaves 5 throws and 1 re-roll.
  const bool 有所得 = s > 0 && s < static_cast<int>(善恶值.size());
  T本次善恶值增加.set(有所得 ? fmt::format("善恶值:+{}", 善恶值.at(s)) : "");
  // These go to the store only; the page's own counters are repainted on confirming or at the next
  // showing.
  续命资源::今日可抛掷次数 = 旧版请求::个位(s);
  续命资源::免费改运次数 = 旧版请求::百位(s);
  return true;
}

bool 续命UIBase::确定结果方法返回处理(Reply reply) {
  using namespace 旧版请求;
  if (!够长(reply, 13, 读取失败)) return false;
  const int 改运 = 字节(reply, 0), 善恶 = 整数(reply, 1), 等级 = 整数(reply, 5), 熟络 = 整数(reply, 9);

  if (投掷结果显示) 投掷结果显示.hide();
  // Here the byte is the count itself, not a packed digit.
  续命资源::免费改运次数 = 改运;
  续命资源::拥有善恶值 = 善恶;
  续命资源::熟络度等级 = 等级;
  续命资源::当前熟络度 = 熟络;
  初始化页面();
  return true;
}
