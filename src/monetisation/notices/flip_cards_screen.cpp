/*
 * Runs the login card game: the server says which cards are turned and which entries of the prize
 * pool belong to today's turns, and each turned card shows the next of these. 今日已翻次数 is the index
 * of that next prize, so a card's face is set before the count goes up. When a turn ends and the
 * server has said that none are left, the remaining cards are turned to show prizes not won.
 */
#include "monetisation/notices/flip_cards_screen.h"

#include <algorithm>

#include "core/net/gateway.h"
#include "core/rewards/reward_cell.h"
#include "core/rewards/reward_data.h"
#include "core/ui/quality_icon.h"
#include "core/util/math_tools.h"

using namespace std::chrono_literals;

namespace {

std::string 编号(std::string_view 名字, int 序号) { return fmt::format("{}{}", 名字, 序号); }

}  // namespace

// The server names prizes by their place in this list, 0 to 16, so the order is part of the
// protocol: moving an entry changes what a number shows.
void 登录翻牌C::初始化() {
  using enum 奖励类型;
  // clang-format off
  登录翻牌奖池配置 = {
      {道具, 3, 50},    {道具, 6, 50},    {道具, 7, 50},    {银两, 0, 90'000},  {装备, 1022, 1},  // 0
      {弟子, 2029, 1},  {弟子, 3037, 1},  {弟子, 2015, 1},  {弟子, 3013, 1},    {弟子, 3015, 1},  // 5
      {装备, 2200, 1},  {装备, 2000, 1},  {道具, 51, 1},    {道具, 3, 30},      {道具, 3, 60},    // 10
      {银两, 0, 110'000}, {道具, 59, 2},                                                          // 15
  };
  // clang-format on
}

void 登录翻牌C::created() {
  UI基类::created();
  operation("翻牌方法", [this](int 序号) { 翻牌方法(序号); });
}

void 登录翻牌C::数据填充() {
  读取登录翻牌接口();
  初始化页面();
}

void 登录翻牌C::读取登录翻牌接口() { 读取登录翻牌返回处理(服务器请求C::提交byte(Frame(103, 1).u8(0))); }

void 登录翻牌C::读取登录翻牌返回处理(Reply reply) {
  if (!回复成功(reply)) return;
  const int 情况 = reply.u8();
  std::array<bool, 牌数> 已翻{};
  for (auto& 牌 : 已翻) 牌 = reply.u8() == 1;
  const int 连续 = reply.u8();

  // One prize more than the streak: a streak of 2 brings 3 numbers, which matches the 3 turns
  // shown on the page.
  奖池序号组 = reply.list(连续 + 1, &Reply::u8);
  今日翻牌情况 = 情况;
  今日翻牌情况组 = 已翻;
  连续翻牌次数 = 连续;
}

void 登录翻牌C::翻牌方法(int 序号) {
  // A second press during the animation is dropped, as are presses on a turned card or after the
  // day's turns are over.
  if (今日翻牌情况 != 1 && !今日翻牌情况组.at(序号) && !翻牌动画播放中) 翻牌接口(序号);
}

void 登录翻牌C::翻牌接口(int 序号) { 翻牌返回处理(服务器请求C::提交byte(Frame(103, 2).u8(序号)), 序号); }

void 登录翻牌C::翻牌返回处理(Reply reply, int 序号) {
  if (!回复成功(reply, 领取失败提示)) return;
  const auto 奖励 = 解析返回字节工具::读取奖励(reply);
  是否还有翻牌 = reply.u8();

  奖励Data::添加奖励(奖励.奖励类型, 奖励.奖励id, 奖励.奖励num);
  今日翻牌情况组.at(序号) = true;
  // Must come before the count is raised: on the second turn the count is 1 and picks entry 1. If
  // the list has no usable entry, the reward in the reply is shown instead.
  显示牌面(序号, 下一份奖励().value_or(奖励), true);
  ++今日已翻次数;
  展示翻牌动画(序号, false);
}

std::optional<奖励展示Data> 登录翻牌C::下一份奖励() const {
  // Gives nothing when there are more turns than prizes; the next test does the same for a number
  // beyond the pool, so neither lookup goes out of range.
  if (今日已翻次数 >= engine::count(奖池序号组)) return {};
  const int 奖池序号 = 奖池序号组.at(今日已翻次数);
  if (奖池序号 >= engine::count(登录翻牌奖池配置)) return {};
  return 登录翻牌奖池配置.at(奖池序号);
}

void 登录翻牌C::初始化页面() {
  if (今日翻牌情况 == 1) return 关闭页面();

  // Counted again from zero, so prizes are dealt to the turned cards from left to right in number:
  // with cards 2 and 5 turned, 2 shows the first and 5 the second.
  今日已翻次数 = 0;
  for (int 序号 = 0; 序号 < 牌数; ++序号) {
    const bool 已翻 = 今日翻牌情况组.at(序号);
    panel(编号("盖板", 序号)).show(!已翻);
    显示牌面(序号, 已翻 ? 下一份奖励() : std::nullopt, 已翻);
    if (已翻) {
      button(编号("翻牌", 序号)).turnTo(-180, 0.1s);
      ++今日已翻次数;
    } else {
      // Turns back a card that may still lie open from an earlier showing.
      button(编号("翻牌", 序号)).setTurn(0);
    }
  }
  text("T可翻次数").set("今日可翻{}次", 连续翻牌次数 + 1);
  text("T连续登录").set("连续登录{}/3天", 连续翻牌次数 + 1);
}

// Without a reward the icon is hidden and the name and count are emptied, so nothing of an earlier
// face remains. The mark 选中 depends on 翻中 alone.
void 登录翻牌C::显示牌面(int 序号, const std::optional<奖励展示Data>& 奖励, bool 翻中) {
  const auto 图标 = 奖励 ? 奖励格::品质图标(*奖励) : std::nullopt;
  const auto 品质图 = image(编号("品质图", 序号));
  品质图.show(图标.has_value());
  if (图标) 品质图.get<通用品质图显示>().初始化(图标->类型, 图标->ID);
  text(编号("名字", 序号)).set(奖励 ? 奖励Data::名字(*奖励) : "");
  text(编号("数量", 序号)).set(奖励 ? fmt::format("x{}", 奖励格::数量(*奖励)) : "");
  panel(编号("选中", 序号)).show(翻中);
}

// Tweens rather than a routine: a turn must end even if the screen is closed during it.
void 登录翻牌C::展示翻牌动画(int 序号, bool 结束展示) {
  翻牌动画播放中 = true;
  const auto 牌 = button(编号("翻牌", 序号));
  // The cover is removed at -90, when the card stands edge-on and the change can't be seen; the
  // second half then shows the face.
  牌.turnTo(-90, 0.15s).ease(Ease::InQuad).onEnd([=, this] {
    panel(编号("盖板", 序号)).hide();
    牌.turnTo(-180, 0.15s).onEnd([=, this] {
      翻牌动画播放中 = false;
      // Cards turned by 全部翻牌 pass true for 结束展示, which keeps their ends from starting the reveal
      // again.
      if (!结束展示 && 是否还有翻牌 == 0) 全部翻牌();
    });
  });
}

// Shows what the other cards might have held: prizes of the pool that were not won, each at most once.
void 登录翻牌C::全部翻牌() {
  // Closes the day for 翻牌方法 before the reveal begins.
  今日翻牌情况 = 1;
  奖励列表 落选;
  for (int 奖池序号 = 0; 奖池序号 < engine::count(登录翻牌奖池配置); ++奖池序号) {
    if (std::ranges::count(奖池序号组, 奖池序号) == 0) 落选.push_back(登录翻牌奖池配置.at(奖池序号));
  }
  for (int 序号 = 0; 序号 < 牌数 && !落选.empty(); ++序号) {
    if (今日翻牌情况组.at(序号)) continue;
    const auto 抽中 = 落选.begin() + QRTM::数学工具::任意随机数_非战斗(0, engine::count(落选));
    显示牌面(序号, *抽中, false);
    // Erased only after it has been shown, as erasing makes the iterator invalid.
    落选.erase(抽中);
    展示翻牌动画(序号, true);
  }
}
