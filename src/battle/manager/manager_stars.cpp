// The lineup manager's yang and yin seven-star tabs.
#include "battle/lineup/star_pages.h"
#include "battle/manager/manager_screen.h"
#include "monetisation/ads/rewarded_ads.h"

namespace {

using namespace 阵容数据;
using namespace 阵容请求;
using 七星页面::七星令数量;

// Tokens needed to open each yin slot, by slot.
constexpr 每槽位<int> 阴七星解锁需求{2, 4, 6, 8, 10, 15, 20};
constexpr int 强化广告类型 = 11;
constexpr int 每日免费次数 = 1;
constexpr int 广告所得位置 = 73;  // Behind the yang block.

// Shows the toast itself, so a caller only has to stop on false.
bool 七星令够用(int 需求) {
  if (七星令数量() < 需求) toast("七星令不足, 快去参拜吧");
  return 七星令数量() >= 需求;
}

}  // namespace

void 阵容管理C::阳七星页面初始化() const {
  // Comes before the loop, which draws from the array that this read brings up to date.
  需要重新读取阳七星数据.refresh(向服务器读取阳七星信息);
  text("T七星令").set(七星令数量());
  for (int i = 0; i < 槽位数; ++i) {
    const int id = 阳七星ID数组.at(i);
    const bool 已解锁 = id > 七星未解锁;
    panel(fmt::format("阳七星锁{}", i)).show(!已解锁);
    button(fmt::format("阳七星强化按钮{}", i)).show(已解锁);
    text(fmt::format("T阳七星已上阵名字{}", i)).set(已解锁 ? 七星页面::星位名字(id) : "点击上阵");
  }
  七星页面::填充阳七星加成(*this);
}

void 阵容管理C::阴七星页面初始化() const {
  text("T七星令2").set(七星令数量());
  七星页面::填充阴七星(*this);
}

void 阵容管理C::点击阳上阵按钮(int 位置) {
  if (阳七星ID数组.at(位置) <= 七星未解锁) panel("阳七星解锁面板").show();
  else 选择七星弟子(阵列::阳七星, 位置);
}

void 阵容管理C::点击阴上阵按钮(int 位置) {
  if (阴七星ID数组.at(位置) > 七星未解锁) return 选择七星弟子(阵列::阴七星, 位置);
  // The slots open in order, whichever was pressed.
  阴七星解锁位置 = static_cast<int>(std::ranges::find(阴七星ID数组, 七星未解锁) - 阴七星ID数组.begin());
  panel("阴七星解锁面板").show();
  // With three yin slots open, pressing the sixth sets 阴七星解锁位置 to 3 and asks for 8 tokens. 解锁阴七星
  // later charges by the same index.
  text("T阴七星解锁需求").set("是否使用{}个七星令解锁槽位？", 阴七星解锁需求.at(阴七星解锁位置));
}

void 阵容管理C::选择七星弟子(阵列 目标, int 位置) {
  const auto& 各位 = 目标 == 阵列::阳七星 ? 阳七星ID数组 : 阴七星ID数组;
  if (位置 > 0 && 各位.at(位置 - 1) == 七星空位) return toast("训练师,上一个位置必须有灵兽");
  打开弟子选择(目标, 位置);
}

void 阵容管理C::七星上阵(int 弟子ID) {
  // 点击使选中弟子上阵 sends only star targets here, so whatever is not yang is yin.
  const auto 请求 = 上阵目标 == 阵列::阳七星 ? 向服务器发送阳七星上阵弟子 : 向服务器发送阴七星上阵弟子;
  if (!办成(请求(弟子ID, 当前上阵pos), "上阵灵兽失败!")) return;
  panel("弟子选择").hide();
  切换分页(上阵目标);
  变阵处理();
}

void 阵容管理C::解锁阳七星() const {
  // The token check comes first, and || stops there when they run short, so no request is sent.
  if (!七星令够用(1) || !办成(向服务器发送解锁阳七星(), "解锁失败!")) return;
  panel("阳七星解锁面板").hide();
  阳七星页面初始化();
}

void 阵容管理C::解锁阴七星() const {
  if (!七星令够用(阴七星解锁需求.at(阴七星解锁位置)) || !办成(向服务器发送解锁阴七星(), "解锁失败!")) return;
  panel("阴七星解锁面板").hide();
  阴七星页面初始化();
}

void 阵容管理C::点击阳七星强化按钮(int 位置) {
  if (阳七星ID数组.at(位置) <= 七星未解锁) return;
  // Both ways of strengthening work on the slot stored here.
  当前强化阳七星槽位 = 位置;
  panel("阳七星强化面板").show();
  text("T槽位加成").set("{}%", 当前系数());
  text("T免费次数").set("剩余免费次数:{}", 每日免费次数 - 阳七星_加成强化免费次数.at(位置));
}

void 阵容管理C::七星令强化() const {
  // Taken before the request, so that 显示强化结果 can set the old coefficient against the new one.
  const int 原系数 = 当前系数();
  if (原系数 >= 阳七星系数上限) return toast("当前已强化到最大");
  if (七星令够用(1) && 办成(向服务器发送强化阳七星(当前强化阳七星槽位), "强化失败!")) 显示强化结果(原系数);
}

void 阵容管理C::看广告强化() {
  if (当前系数() >= 阳七星系数上限) return toast("当前已强化到最大");
  // Cap and daily count are checked before the advert starts, so nobody watches one for nothing.
  if (阳七星_加成强化免费次数.at(当前强化阳七星槽位) >= 每日免费次数) return toast("今日免费次数不足");
  奖励C::调用奖励([this] { 广告看完返回(); }, 强化广告类型);
}

void 阵容管理C::广告看完返回() {
  奖励C::看完广告接口(强化广告类型, 当前强化阳七星槽位, [this](Reply reply) { 广告确认接口返回(reply); });
}

void 阵容管理C::广告确认接口返回(Reply reply) const {
  // The points come last: a reply cut short before them must not have changed the stars already.
  auto 广告所得 = reply;
  // Jumping to the points on the copy leaves the cursor of reply where 写入阳七星 expects it.
  奖励C::领取岚誉点(广告所得.at(广告所得位置));

  const int 原系数 = 当前系数();
  写入阳七星(reply, true);
  变阵处理();
  text("T免费次数").set("剩余免费次数:0");
  显示强化结果(原系数);
}

void 阵容管理C::显示强化结果(int 原系数) const {
  七星页面::显示强化结果(*this, 当前强化阳七星槽位, 原系数);
  text("T槽位加成").set("{}%", 当前系数());
  阳七星页面初始化();
}
