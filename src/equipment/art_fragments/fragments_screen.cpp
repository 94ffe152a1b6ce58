/*
 * Lists the player's art fragments and lets them combine a set into an art, rob an opponent for a
 * piece, or run many robberies in one go through a rewarded ad. 操作数据源单行 notes the chosen row in
 * 操作ID, and the later requests take their fragment from it. The combining, opponent and robbery
 * requests are frames whose replies go straight to a handler, which stops early unless 回复成功
 * accepts them. Handlers that change what the player owns end by reloading the list.
 */
#include "equipment/art_fragments/fragments_screen.h"

#include "battle/lineup/lineup_store.h"
#include "battle/replay/battle_reply.h"
#include "core/net/answer.h"
#include "core/ui/paged_list.h"
#include "core/ui/source_registry.h"
#include "engine/markup.h"
#include "equipment/art_fragments/robbery.h"
#include "equipment/arts/art_store.h"
#include "equipment/arts/arts_screen.h"
#include "lists/collections/art_fragment_source.h"
#include "monetisation/ads/rewarded_ads.h"
#include "shell/player/resources.h"
#include "shell/tutorial/hint_screen.h"

namespace {

enum 行操作 { 合成, 抢夺 };
constexpr int 一键抢残章广告 = 0;

// Says why not.
bool 可以抢夺() {
  if (阵容数据::获取当前上阵人数() < 1) toast("阵容上没有灵兽，无法挑战");
  else if (资源管理器::元气 <= 0) toast("元气不足，吃些元气丹补充元气吧");
  else return true;
  return false;
}

}  // namespace

void 武功残章C::数据填充() {
  GameMainData::武功残章初始化数据();
  if (GameMainData::获取对应数据源数量(武功残章数据::编号) == 0) {
    toast("当前没有残章");
    return 关闭页面();
  }
  list().刷新页面_越界回首页();
  非强制引导C::首次提示("首次进入残章");
}

void 武功残章C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  // With no 武功UIC instance the chain runs on, but no later name matches, so nothing is refreshed.
  if (name == "关闭按钮" && 武功UIC::instance) 武功UIC::instance->武功列表().刷新页面_刷新翻页();
  else if (name == "抢夺按钮1") 抢夺残章方法(1);
  else if (name == "抢夺按钮2") 抢夺残章方法(2);
  else if (name == "抢夺按钮3") 抢夺残章方法(3);
  else if (name == "换一批对手按钮") 初始化抢夺残章列表();
  else if (name == "关闭抢夺武功残章按钮") panel("抢夺武功残章页面").hide();
  else if (name == "关闭抢夺结果页面") panel("抢夺结果页面").hide();
  else if (name == "一键抢残章按钮") 打开一键抢残章();
  else if (name == "自动补充元气按钮") 设置自动补充元气(!自动补充元气);
  else if (name == "夺取残章jia") 设置夺取拼合数量(夺取拼合数量 + 1);
  else if (name == "夺取残章jian") 设置夺取拼合数量(std::max(1, 夺取拼合数量 - 1));
  else if (name == "确定一键夺取残章") 奖励C::调用奖励([this] { 广告看完返回(); }, 一键抢残章广告);
  else if (name == "取消一键夺取残章" || name == "关闭一键夺取残章按钮") panel("一键抢残章页面").hide();
  else if (name == "一键残章说明按钮") panel("一键抢残章说明").show();
  else if (name == "关闭一键抢残章说明") panel("一键抢残章说明").hide();
  else if (name == "关闭一键抢夺结果页面") 关闭一键抢夺结果();
}

void 武功残章C::操作数据源单行(int ID, int 操作序号) {
  列表选中唯一ID = 操作ID = ID;
  if (操作序号 == 合成) return 合成武功接口();

  const auto 数量 = GameMainData::行<武功残章数据>(ID)->残章数量;
  const auto 缺少 = std::ranges::find_if(数量, [](int 份数) { return 份数 < 1; });
  // Positions count from 0: amounts of 1, 0 and 2 give position 1, which 初始化抢夺残章列表 shows as 2.
  if (缺少 != 数量.end()) 抢夺残章位置 = static_cast<int>(缺少 - 数量.begin());
  初始化抢夺残章列表();
}

// Looks the row up at each call, so 操作ID must name a row that exists. The reply handlers therefore
// use it before 重读残章列表 rebuilds the data.
int 武功残章C::残章ID() const { return GameMainData::行<武功残章数据>(操作ID)->残章ID; }

void 武功残章C::重读残章列表() const {
  GameMainData::武功残章初始化数据();
  list().刷新页面_越界回首页();
}

void 武功残章C::合成武功接口() { 合成武功返回处理(服务器请求C::提交byte(Frame(255, 54).i16(残章ID()).u8(0))); }

void 武功残章C::合成武功返回处理(const Reply& reply) {
  if (!回复成功(reply, "网络波动,残章拼合未成功,请稍后重试")) return;
  UIManager::instance->通用奖励弹出({{奖励类型::武功, 残章ID(), 1}});
  重读残章列表();
}

void 武功残章C::初始化抢夺残章列表() {
  text("T当前元气").set(资源管理器::元气);
  // On a failed reply the panel is not opened and the target text stays as it was; only the 元气
  // figure has been updated.
  if (!读取抢夺残章对手接口()) return;
  text("T抢夺目标").set("{} 残章{}", 武功Config::获取武功_名字带颜色(残章ID()), 抢夺残章位置 + 1);
  panel("抢夺武功残章页面").show();
  非强制引导C::首次提示("首次夺取残章");
}

bool 武功残章C::读取抢夺残章对手接口() {
  return 抢夺残章对手返回处理(服务器请求C::提交byte(Frame(255, 55).i16(残章ID()).u8(抢夺残章位置).u8(0)));
}

bool 武功残章C::抢夺残章对手返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,读取对手未成功,请稍后重试")) return false;
  // Numbered from 1 to match the text names, such as 对手1名字, and the number that 抢夺残章方法 sends.
  for (int 序号 = 1; const auto& 对手 : 读取残章对手(reply)) {
    const auto 前缀 = fmt::format("对手{}", 序号++);
    text(前缀 + "名字").set(engine::literal(对手.门派名字));
    text(前缀 + "等级").set(对手.等级);
    text(前缀 + "阵容详情").set(阵容名单(对手.阵容));
  }
  return true;
}

void 武功残章C::抢夺残章方法(int 对手序号) {
  if (!可以抢夺()) return;
  抢夺残章返回处理(服务器请求C::提交byte(Frame(255, 56).i16(残章ID()).u8(抢夺残章位置).u8(对手序号).u8(0)));
}

void 武功残章C::抢夺残章返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,抢夺残章未成功,请稍后重试", 静默)) return;
  解析返回字节工具::战斗返回处理(reply);
  战斗结算管理器C::战斗类型 = 战斗结算管理器C::抢夺残章;
  // The battle comes first in the reply, so it has to be read before this byte.
  const bool 抢到 = reply.u8() == 1;

  // Spent whether the robbery succeeds or not, but not when the reply was refused above.
  资源管理器::use元气(1);
  panel("抢夺结果页面").show();
  text("T抢夺结果").set(抢到 ? "抢夺成功!" : "很遗憾，没有抢夺到!");
  // A loss fetches opponents again and shows their panel for another try; a win closes that panel
  // and reloads the list.
  if (!抢到) return 初始化抢夺残章列表();
  panel("抢夺武功残章页面").hide();
  重读残章列表();
}

void 武功残章C::打开一键抢残章() {
  if (!可以抢夺()) return;
  panel("一键抢残章页面").show();
  // Each opening starts from the same choice, refill off and a count of 1, whatever was picked
  // last time.
  设置自动补充元气(false);
  设置夺取拼合数量(1);
  text("T拼合残章").set("请选择要拼合[{}]的次数", 武功Config::查看元数据(残章ID()).武功名字);
}

// The flag and the button's first child change together, so what the player sees is what 广告看完返回
// sends.
void 武功残章C::设置自动补充元气(bool 开启) {
  自动补充元气 = 开启;
  button("自动补充元气按钮").child(0).show(开启);
}

void 武功残章C::设置夺取拼合数量(int 数量) {
  夺取拼合数量 = 数量;
  text("使用数量").set(数量);
}

void 武功残章C::广告看完返回() {
  const auto 返回处理 = [this](Reply reply) { 一键抢夺残章结果返回处理(std::move(reply)); };
  // The fragment, count and refill switch are read when this callback runs, not when the confirm
  // button was pressed.
  奖励C::看完广告接口(一键抢残章广告, 残章ID(), 返回处理, 夺取拼合数量, 自动补充元气 ? 1 : 0);
}

void 武功残章C::一键抢夺残章结果返回处理(Reply reply) {
  const auto 结果 = 一键抢夺结果::读取(reply);
  // Reads on in the same reply from where 一键抢夺结果::读取 stopped, so these two calls cannot change
  // places.
  奖励C::领取岚誉点(reply);
  结果.入账();
  if (结果.拼合数量 >= 1) 武功数据C::add武功(残章ID());

  panel("一键抢夺结果页面").show();
  text("T门派经验").set("+{}", 结果.获得门派经验);
  text("T上阵弟子经验").set("+{}", 结果.获得弟子经验);
  text("T消耗元气").set("{}点", 结果.消耗元气);
  text("T拼合武功数量").set("拼合【{}】{}本", 武功Config::查看元数据(残章ID()).武功名字, 结果.拼合数量);
  text("T消耗玉蜂蜜").set("{}个", 结果.消耗元气丹);
  text("T剩余玉蜂蜜").set("{}个", 结果.剩余元气丹);
  // Comes last because the texts above still look up the chosen row through 残章ID.
  重读残章列表();
}

void 武功残章C::关闭一键抢夺结果() const {
  // All three are hidden together, which leads straight back to the fragment list.
  for (const auto* 名字 : {"一键抢夺结果页面", "一键抢残章页面", "抢夺武功残章页面"}) panel(名字).hide();
}
