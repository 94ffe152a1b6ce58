#include "firstgen/server_screens/fortune_screens.h"

#include <fmt/core.h>

#include "core/net/answer.h"
#include "core/net/older_request.h"
#include "shell/player/resources.h"

namespace {

constexpr std::string_view 读取失败 = "资源获取失败!";
constexpr std::string_view 抽取失败 = "抽取失败!";

Reply 提交() { return 旧版请求::提交(旧版请求::普通帧()); }

}  // namespace

// The palace.

void 大理皇宫UIBase::created() {
  UIBase::created();
  单抽按钮 = node().descendant("单抽按钮");
  十连抽按钮 = node().descendant("十连抽按钮");
  T元宝 = node().descendant("T元宝").text();
  T金叶子 = node().descendant("T金叶子").text();
  T剩余免费次数 = node().descendant("T剩余免费次数").text();
  operation("单抽", [this] { 单抽(); });
  operation("十连抽", [this] { 十连抽(); });
}

void 大理皇宫UIBase::enabled() {
  if (首次进入读取资源) 向服务器读取资源信息();
}

void 大理皇宫UIBase::初始化() {
  if (首次进入读取资源) 向服务器读取资源信息();
}

// Nothing else paints the page before a draw, so the read does.
void 大理皇宫UIBase::向服务器读取资源信息() {
  大理皇宫资源返回处理(提交());
  初始化页面();
}

bool 大理皇宫UIBase::大理皇宫资源返回处理(Reply reply) {
  if (!旧版请求::够长(reply, 5, 读取失败)) return false;
  const int 免费 = 旧版请求::字节(reply, 0), 累计 = 旧版请求::整数(reply, 1);

  大理皇宫资源::今日免费次数 = 免费;
  大理皇宫资源::累计抽取次数 = 累计;
  return true;
}

void 大理皇宫UIBase::初始化页面() {
  T元宝.set(资源管理器::元宝);
  T金叶子.set(资源管理器::金叶子);
  T剩余免费次数.set("剩余免费次数:{}", 大理皇宫资源::今日免费次数);
  单抽按钮.show(大理皇宫资源::今日免费次数 >= 1);
  十连抽按钮.show(大理皇宫资源::今日免费次数 < 1);
}

void 大理皇宫UIBase::单抽() { 单抽返回处理(提交()); }

void 大理皇宫UIBase::十连抽() {
  if (资源管理器::元宝 + 资源管理器::金叶子 < 10 * 抽取价格) {
    失败("所需灵石不足!");
    return;
  }
  十连抽返回处理(提交());
}

bool 大理皇宫UIBase::单抽返回处理(Reply reply) { return 抽取返回处理(std::move(reply)); }

// The pairs behind the first six bytes are the draw's items, which this screen does not list.
bool 大理皇宫UIBase::十连抽返回处理(Reply reply) { return 抽取返回处理(std::move(reply)); }

bool 大理皇宫UIBase::抽取返回处理(Reply reply) {
  if (!旧版请求::够长(reply, 6, 抽取失败) || !回复成功(reply, 静默)) return false;
  const int 免费 = 旧版请求::字节(reply, 1), 累计 = 旧版请求::整数(reply, 2);

  大理皇宫资源::今日免费次数 = 免费;
  大理皇宫资源::累计抽取次数 = 累计;
  奖励List.clear();
  初始化页面();
  return true;
}

// The card flip.

void 翻牌子UIBase::created() {
  UIBase::created();
  按钮父物体 = node().descendant("按钮父物体");
  operation("翻牌子", [this](int index) { 翻牌子(index); });
  operation("关闭页面", [this] { 关闭页面(); });
}

void 翻牌子UIBase::enabled() { 向服务器读取资源信息(); }

void 翻牌子UIBase::向服务器读取资源信息() { 翻牌子资源返回处理(提交()); }

// Nine rewards of five bytes from offset 1. They stand for this showing alone, so they replace the earlier ones.
bool 翻牌子UIBase::翻牌子资源返回处理(Reply reply) {
  if (!旧版请求::够长(reply, 46, 读取失败)) return false;
  const int 天数 = 旧版请求::字节(reply, 0);
  std::vector<翻牌子资源::牌子奖励> 奖励;
  for (int k = 0; k < 9; ++k) {
    const int id = 旧版请求::整数(reply, 1 + 5 * k), num = 旧版请求::字节(reply, 5 + 5 * k);
    奖励.push_back({id, num});
  }

  翻牌子资源::连续签到天数 = 天数;
  翻牌子资源::奖励List = std::move(奖励);
  return true;
}

void 翻牌子UIBase::翻牌子(int index) { 翻牌子返回处理(旧版请求::提交(旧版请求::参数帧(index))); }

bool 翻牌子UIBase::翻牌子返回处理(Reply reply) {
  if (!旧版请求::够长(reply, 1, "翻牌子失败!")) return false;
  if (旧版请求::字节(reply, 0) == 0) return false;
  按钮父物体.hide();
  // The card shown after a flip waits to be built until the first.
  if (!奖励父物体) 奖励父物体 = 部分("奖励父物体");
  奖励父物体.show();
  return true;
}

// The god of wealth.

void 财神到UIBase::created() {
  UIBase::created();
  operation("CloseUI", [this] { CloseUI(); });
}

void 财神到UIBase::初始化() {
  if (首次进入读取资源) 向服务器读取资源信息();
  写入机会与元宝();
  for (int k = 1; k <= 5; ++k) text(fmt::format("TEXT_财神元宝{}", k)).set("0");
}

void 财神到UIBase::点击按钮(engine::Button btn) {
  if (btn.name() == "BTN_迎财神") 迎财神方法();
}

void 财神到UIBase::向服务器读取资源信息() { 财神到资源返回处理(提交()); }

bool 财神到UIBase::财神到资源返回处理(Reply reply) {
  if (!旧版请求::够长(reply, 12, 读取失败)) return false;
  const auto 开始 = 旧版请求::长整数(reply, 0);
  const int 次数 = 旧版请求::整数(reply, 8);

  财神到资源::开始时间戳 = 开始;
  财神到资源::已迎财神次数 = 次数;
  const bool 还有机会 = 次数 >= 0 && 次数 < static_cast<int>(迎财神所需元宝.size());
  财神到资源::所需元宝 = 迎财神所需元宝.at(还有机会 ? 次数 : 迎财神所需元宝.size() - 1);
  return true;
}

void 财神到UIBase::写入机会与元宝() {
  text("TEXT_财神剩余机会").set("财神显灵2天，灵石变灵石！你还要{}次机会！", 5 - 财神到资源::已迎财神次数);
  text("TEXT_所需元宝").set(财神到资源::所需元宝);
  text("TEXT_现有元宝").set(资源管理器::元宝);
}

void 财神到UIBase::迎财神方法() {
  if (财神到资源::已迎财神次数 > 4) {
    失败("机会不足");
    return;
  }
  if (资源管理器::元宝 < 财神到资源::所需元宝) {
    失败("灵石不足");
    return;
  }
  迎财神返回处理(提交());
}

bool 财神到UIBase::迎财神返回处理(Reply reply) {
  if (!旧版请求::够长(reply, 17, "练功失败!") || !回复成功(reply, 静默)) return false;
  const int 所得 = 旧版请求::整数(reply, 1), 元宝 = 旧版请求::整数(reply, 5);
  const int 次数 = 旧版请求::整数(reply, 9), 所需 = 旧版请求::整数(reply, 13);

  本次迎财神所得 = 所得;
  资源管理器::更新元宝(元宝);
  财神到资源::已迎财神次数 = 次数;
  财神到资源::所需元宝 = 所需;
  迎财神展示();
  return true;
}

// The units first; the fifth digit takes all that lies above it, so that no sum loses its top.
void 财神到UIBase::迎财神展示() {
  const int n = 本次迎财神所得;
  for (int k = 0, 位 = 1; k < 4; ++k, 位 *= 10) text(fmt::format("TEXT_财神元宝{}", k + 1)).set(n / 位 % 10);
  text("TEXT_财神元宝5").set(n / 10000);
  写入机会与元宝();
  panel("IMG_迎财神所需").show();
  panel("BTN_迎财神").show();
}
