/*
 * Lets the player work on one token: an overview, and pages to reinforce it, to choose and
 * strengthen its talisman, and to look at its force affixes. Each page looks the token up by the
 * id that the shop screen holds. An upgrade checks its cost locally and sends a request; only a
 * successful answer changes the token and what the player owns, after which the page is redrawn.
 * The reinforcement and talisman pages refill the overview when they close.
 */
#include "alliance/workshop/workshop_screens.h"

#include <array>

#include "alliance/shop/shop_screen.h"
#include "core/net/gateway.h"
#include "core/ui/atlas.h"
#include "core/ui/ui_manager.h"
#include "lists/shops/alliance_shop_source.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"

namespace {

using 服务器请求C::提交byte;

constexpr int 还原花费 = 50;
constexpr std::array 令符属性名{"血量", "攻击", "防御", "法力"};

// Starts a request with the token's id; the callers append the bytes that their command needs.
Frame 令牌请求(int 子命令, std::int64_t 唯一ID) { return std::move(Frame(255, 子命令).i64(唯一ID)); }

}  // namespace

void 令牌打造页面::数据填充() {
  // Looked up anew at each fill. For an unknown id the page shows a blank token instead of
  // failing.
  令牌Data = 联盟令牌数据::通过唯一ID获取令牌(联盟商店C::instance->打造令牌ID);
  初始化页面();
}

// The overview.

void 联盟令牌打造::created() {
  // The other pages reach the overview through this pointer when they close.
  instance = this;
  令牌打造页面::created();
}

void 联盟令牌打造::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "令符强化") {
    // Below the level the button only looks inactive and can still be pressed, so the level is
    // tested here as well.
    if (令牌Data->加固等级 < 令符开启等级) return toast("令牌升至8级后开启");
    UIManager::instance->OpenUI_不关闭其他UI("令符强化");
  } else if (name == "劲力强化") {
    if (令牌Data->加固等级 < 劲力开启等级) return toast("令牌升至16级后开启");
    UIManager::instance->OpenUI_不关闭其他UI("劲力强化");
  }
}

void 联盟令牌打造::初始化页面() {
  const auto& 令牌 = *令牌Data;
  text("令牌名字").set("宗盟令牌");
  text("血量加成").set(令牌.血量加成());
  text("加固等级").set(令牌.加固等级);
  text("T附法等级").set("{}重", 令牌.附法等级);

  const int 属性 = 令牌.令牌强化属性;
  if (属性 == 0) {
    text("T令符强化属性").set("还未选择属性");
    text("T令符强化加成").set(令牌.加固等级 < 令符开启等级 ? "升到8级后开启" : "");
  } else {
    // Any value beyond the four attributes leaves the label as it is, since at would throw.
    if (属性 >= 1 && 属性 <= engine::count(令符属性名)) text("T令符强化属性").set(令符属性名.at(属性 - 1));
    text("T令符强化加成").set("+" + 令牌.T令符强化加成());
  }

  // The last argument is the token level at which the affix opens.
  填充劲力属性(1, 令牌.洗练属性1, 令牌.property("T洗练属性1").text(), 16);
  填充劲力属性(2, 令牌.洗练属性2, 令牌.property("T洗练属性2").text(), 20);
  填充劲力属性(3, 令牌.洗练属性3, 令牌.property("T洗练属性3").text(), 22);

  button("令符强化").image().set(图集C::按钮开关.at(令牌.加固等级 >= 令符开启等级 ? 0 : 1));
  button("劲力强化").image().set(图集C::按钮开关.at(令牌.加固等级 >= 劲力开启等级 ? 0 : 1));
}

void 联盟令牌打造::填充劲力属性(int 词条, int 属性, const std::string& 文字, int 开启等级) const {
  const auto 控件 = text(fmt::format("T洗练属性{}", 词条));
  // At level 18 an empty first affix reads as not yet refined, while the second still names level
  // 20.
  if (属性 != 0) return 控件.set(文字);
  if (令牌Data->加固等级 < 开启等级) 控件.set("第{}条劲力属性，升级到{}级开启", 词条, 开启等级);
  else 控件.set("还未洗练属性");
}

// Reinforcement.

void 可加固页面::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "升级") 加固令牌();
  else if (name == "关闭按钮") 联盟令牌打造::instance->数据填充();
}

void 可加固页面::加固令牌() {
  // The cost goes by the present level, the one being left.
  if (联盟商店Data::当前贡献点 < 根据令牌加固等级获取所需贡献(令牌Data->加固等级)) return toast("升级所需贡献不足");
  if (加固令牌接口()) 初始化页面();
}

bool 可加固页面::加固令牌接口() { return 加固令牌返回处理(提交byte(令牌请求(194, 令牌Data->唯一ID).u8(0))); }

bool 可加固页面::加固令牌返回处理(const Reply& reply) {
  if (!回复成功(reply, "加固令牌失败", 静默)) return false;
  toast("升级成功");
  // Paid before the level rises, because the cost is worked out from it; the other way round the
  // next level's cost would be taken.
  联盟商店Data::当前贡献点 -= 根据令牌加固等级获取所需贡献(令牌Data->加固等级);
  ++令牌Data->加固等级;
  return true;
}

void 令牌加固C::初始化页面() {
  const int 等级 = 令牌Data->加固等级;
  text("血量加成").set(联盟令牌数据::根据等级获取血量加成(等级));
  text("加固等级").set(等级);
  text("升级后血量加成").set(联盟令牌数据::根据等级获取血量加成(等级 + 1));
  text("升级后加固等级").set(等级 + 1);
  text("升级所需贡献").set("所需贡献:{}/{}", 联盟商店Data::当前贡献点, 根据令牌加固等级获取所需贡献(等级));
}

// The talisman.

int 令符强化C::根据令符等级获取所需功勋(int 等级) {
  int 所需 = 29;
  // Goes up by one at levels 1, 4, 7 and so on: levels 1 to 3 cost 30, level 4 costs 31, level 10
  // costs 33. Level 0 costs 29.
  for (int i = 1; i <= 等级; ++i) {
    if (i % 3 == 1) ++所需;
  }
  return 所需;
}

void 令符强化C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  static const std::map<std::string, int> 符位{
      {"符位选择血", 1}, {"符位选择攻", 2}, {"符位选择防", 3}, {"符位选择内", 4}};
  const auto name = btn.name();
  if (符位.contains(name)) {
    // Stored before the request, which sends it; the handler then writes the same value to the
    // token.
    选择的令符属性 = 符位.at(name);
    选择令符属性接口();
  } else if (name == "强化令符") 强化令符();
  else if (name == "还原令符") panel("还原令符面板").show();
  else if (name == "取消还原令符按钮") panel("还原令符面板").hide();
  else if (name == "确认还原令符按钮") 还原令符();
  else if (name == "关闭按钮") 联盟令牌打造::instance->数据填充();
}

void 令符强化C::初始化页面() {
  const auto& 令牌 = *令牌Data;
  const bool 未选 = 令牌.令牌强化属性 == 0;
  panel("选择令符属性").show(未选);
  // Leaves before the pictures are chosen, where an attribute of 0 would give an index of -1.
  if (未选) return 收起面板("强化令符属性");
  panel("强化令符属性").show();

  const int 等级 = 令牌.令牌强化等级;
  text("令位等级").set(等级);
  text("强化后令位等级").set(等级 + 1);
  for (const auto* 图 : {"令符强化属性", "令符强化属性1"}) image(图).set(图集C::真气加成图.at(令牌.令牌强化属性 - 1));
  text("令符强化加成").set(令牌.T令符强化加成());
  text("升级后令符强化加成").set(联盟令牌数据::根据等级获取令符加成(等级 + 1));
  text("升级所需功勋").set("所需宗门石:{}/{}", 背包config::获取道具数量(宗门石), 根据令符等级获取所需功勋(等级));
}

void 令符强化C::选择令符属性接口() {
  const auto reply = 提交byte(令牌请求(234, 令牌Data->唯一ID).u8(选择的令符属性).u8(0));
  if (选择令符属性返回处理(reply)) 初始化页面();
}

bool 令符强化C::选择令符属性返回处理(const Reply& reply) {
  if (!回复成功(reply, "选择令符属性失败", 静默)) return false;
  toast("选择令符属性成功");
  令牌Data->令牌强化属性 = 选择的令符属性;
  return true;
}

void 令符强化C::强化令符() {
  if (背包config::获取道具数量(宗门石) < 根据令符等级获取所需功勋(令牌Data->令牌强化等级))
    return toast("升级所需宗门石不足");
  if (强化令符接口()) 初始化页面();
}

bool 令符强化C::强化令符接口() { return 强化令符返回处理(提交byte(令牌请求(235, 令牌Data->唯一ID).u8(0))); }

bool 令符强化C::强化令符返回处理(const Reply& reply) {
  if (!回复成功(reply, "强化令符失败", 静默)) return false;
  toast("强化令符成功");
  // Uses up the stones at the old level's cost, so it has to come before the level is raised.
  背包config::消耗物品(宗门石, 根据令符等级获取所需功勋(令牌Data->令牌强化等级));
  ++令牌Data->令牌强化等级;
  return true;
}

void 令符强化C::还原令符() {
  if (!资源管理器::判断金叶子与元宝是否满足(还原花费)) return toast("灵石不足");
  if (还原令符接口()) 初始化页面();
}

bool 令符强化C::还原令符接口() { return 还原令符返回处理(提交byte(令牌请求(236, 令牌Data->唯一ID).u8(0))); }

bool 令符强化C::还原令符返回处理(Reply reply) {
  if (!回复成功(reply, "还原令符失败", 静默)) return false;
  // All three amounts are read before anything changes, so a reply that breaks off cannot leave
  // the token half restored.
  const int 元宝 = reply.i32();
  const int 金叶子 = reply.i32();
  const int 宗门石数量 = reply.i32();

  toast("还原令符成功");
  令牌Data->令牌强化属性 = 0;
  // Back to 1 and not 0, the level at which the bonus is its base of 8.
  令牌Data->令牌强化等级 = 1;
  panel("还原令符面板").hide();
  // The amounts are passed on as received; unlike strengthening, nothing is subtracted here.
  资源管理器::更新元宝(元宝);
  资源管理器::更新金叶子(金叶子);
  背包config::修改物品数量(宗门石, 宗门石数量);
  return true;
}

// The force affixes.

void 劲力强化C::初始化页面() {
  for (int 词条 = 1; 词条 <= 3; ++词条) {
    // The property's name is built from the affix number, and an affix not yet there gives empty
    // text. Each fill also hides the first child of every lock button.
    text(fmt::format("T洗练词条{}", 词条)).set(令牌Data->property(fmt::format("T洗练属性{}", 词条)).text());
    button(fmt::format("锁定词条{}", 词条)).child(0).hide();
  }
  text("T剩余洗炼石").set("令牌洗练石:{}", 背包config::根据ID获取背包道具数量(令牌洗炼石));
  text("T洗炼所需").set("1个令牌洗炼石");
}
