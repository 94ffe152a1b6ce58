/*
 * Plays a tower run for both towers, which supply the request headers, texts and hooks. 进度 holds
 * the run, and a 当前关数 of 0 means that none is open, which decides between the two main pages.
 * Opening a run leads to battles; a win goes through 过关, which adds stars and may offer a bonus,
 * while a confirmed loss or a retreat goes through 清空本轮. Rewards from a won floor wait in 血战奖励list
 * until the win page is confirmed.
 */
#include "campaign/tower/climb_screen.h"

#include <utility>

#include "battle/replay/battle_screen.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/atlas.h"

using fmt::format;
using 服务器请求C::提交byte;

namespace {

constexpr int 二十名开外 = 44;
constexpr int 昨日已结束 = 101;

}  // namespace

void 爬塔基类::数据填充() {
  向服务器读取血战信息();
  刷新页面数据();
}

void 爬塔基类::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "开启血战按钮") 开启血战方法();
  else if (name == "血战按钮") 血战战斗方法(3);
  else if (name == "力战按钮") 血战战斗方法(2);
  else if (name == "战按钮") 血战战斗方法(1);
  else if (name == "选择加强属性1") 选择加强属性方法(1);
  else if (name == "选择加强属性2") 选择加强属性方法(2);
  else if (name == "选择加强属性3") 选择加强属性方法(3);
  else if (name == "撤退按钮") panel("撤退提示").show();
  else if (name == "取消撤退") panel("撤退提示").hide();
  else if (name == "确认撤退") 血战撤退接口();
  else if (name == "确认数据提示") 关闭页面();
  else if (name == "血战规则按钮") panel("血战说明详情").show();
  else if (name == "关闭血战说明详情按钮") panel("血战说明详情").hide();
  else if (name == "关闭奖励详情按钮") panel("获得奖励详情").hide();
  else if (name == "查看奖励按钮" || name == "查看地榜奖励按钮") 切换奖励榜("地榜");
  else if (name == "查看天榜奖励按钮") 切换奖励榜("天榜");
  else if (name == "关闭查看奖励页面") panel("查看奖励页面").hide();
  else if (name == "关闭排行榜按钮") panel("排行榜页面").hide();
  else if (name == "关闭增加次数按钮") panel("增加次数页面").hide();
  else if (name == "关闭跳过关卡按钮") panel("跳过昨日关卡页面").hide();
  else if (name == "取消跳过关卡按钮") {
    panel("跳过昨日关卡页面").hide();
    // Declining the skip still opens a run, which then starts from floor 1.
    开启血战接口(进度.今日挑战难度);
  } else if (name == "确认血战胜利按钮") {
    收起结算("血战胜利页面");
    弹出血战奖励();
  } else if (name == "确认血战失败按钮") {
    收起结算("血战失败页面");
    // Puts 当前关数 back to 0, which makes the refresh below show the page for opening a run.
    进度.清空本轮();
    刷新页面数据();
  }
}

void 爬塔基类::向服务器读取血战信息() { 血战信息返回处理(提交byte(请求头(读取).u8(0))); }

void 爬塔基类::接收血战信息(Reply& reply, bool 带跳过进度) {
  // Reading into a copy means that 进度 changes only after the whole reply has been read. The copy
  // starts from the old state because some fields are absent from the reply when no run is open.
  auto 新进度 = 进度;
  新进度.读取信息(reply, 带跳过进度);
  进度 = std::move(新进度);
  初始化加强属性面板();
}

void 爬塔基类::开启血战接口(int 难度) {
  进度.今日挑战难度 = 难度;
  开启血战返回处理(提交byte(请求头(开启).u8(难度).u8(0)));
}

void 爬塔基类::开启血战返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return;
  auto 新进度 = 进度;
  新进度.读取开局(reply, false);
  血战奖励list = 解析返回字节工具::通用奖励list返回处理(reply);

  进入血战(std::move(新进度));
  弹出血战奖励();
}

void 爬塔基类::进入血战(血战进度 新进度) {
  // The new state goes in first, because the hook and the repaints below work from 进度.
  进度 = std::move(新进度);
  panel("跳过昨日关卡页面").hide();
  开局之后();
  刷新页面数据();
  初始化加强属性面板();
}

void 爬塔基类::弹出血战奖励() {
  // The exchange empties the list as it hands it over, so the same rewards do not pop up twice.
  if (!血战奖励list.empty()) UIManager::instance->通用奖励弹出(std::exchange(血战奖励list, {}));
}

void 爬塔基类::血战战斗方法(int 倍数) {
  auto reply = 提交byte(请求头(战斗).u8(倍数).u8(0));
  if (reply.status() == 昨日已结束) {
    toast("昨日血战已结束");
    return 数据填充();
  }
  if (!回复成功(reply, 静默)) return;
  auto 战斗 = 解析返回字节工具::读取战斗(reply);
  // The next floor follows the battle in the reply, and just for a win. It is read here, before
  // the battle is moved away, because the test needs the settlement.
  const auto 下一关_ = 战斗.结算.胜利() ? std::optional{下一关::读取(reply)} : std::nullopt;
  解析返回字节工具::接收战斗(std::move(战斗));
  战斗结算管理器C::战斗类型 = 战斗结算管理器C::血战;
  血战战斗返回处理(下一关_, 倍数);
}

爬塔基类::下一关 爬塔基类::下一关::读取(Reply& reply) {
  const auto 对手 = 血战对手::读取(reply);
  // Braces evaluate their elements from left to right, so the three bytes are taken in wire order.
  // Function arguments would not promise that.
  const std::array 加强属性{reply.u8(), reply.u8(), reply.u8()};
  return {.对手 = 对手, .加强属性 = 加强属性, .额外奖励倍数 = reply.u8()};
}

void 爬塔基类::血战战斗返回处理(const std::optional<下一关>& 下一关_, int 得星倍数) {
  const auto 结算 = 战斗结算管理器C::本场战斗结算;
  panel("血战结算页面").show();
  // When the locally played battle disagrees with the settlement, the notice is shown and the run
  // is left as it was.
  if (结算->战斗结果 != 战斗结算管理器C::客户端战斗结果) return panel("数据提示").show();

  if (下一关_) {
    过关(*下一关_, 得星倍数);
  } else {
    panel("血战失败页面").show();
    // These texts must be set before the server is asked again, because that reply overwrites the
    // floor and stars they show.
    text("T失败闯过关数").set(失败文字());
    text("T失败累计得星").set(进度.当前得星);
    向服务器读取血战信息();
  }
  if (进度.当前关数 >= 1) 刷新血战中页面数据();
}

void 爬塔基类::过关(const 下一关& 下一关_, int 得星倍数) {
  const auto 结算 = 战斗结算管理器C::本场战斗结算;
  const int 星数 = 3 - 结算->战斗结果类型;
  进度.对手 = 下一关_.对手;
  进度.额外奖励倍数 = 下一关_.额外奖励倍数;
  // Two stars at triple difficulty bring 3 * 2 = 6, added both to the total and to the part that
  // can still be spent.
  进度.当前得星 += 得星倍数 * 星数;
  进度.剩余得星 += 得星倍数 * 星数;
  ++进度.当前关数;
  // Must follow the increments: the record is taken from the new floor and the new star total.
  进度.更新今日最高();
  血战奖励list = 结算->奖励list;

  // First, so that the offer waits beneath the result.
  if (进度.当前关数 % 3 == 1) 显示加强属性(下一关_.加强属性);

  const int 战报类型 = 战斗UICnew::instance->战斗结果类型();
  panel("血战胜利页面").show();
  // Result type 0 lights all three marks, type 1 the last two and type 2 the last one.
  for (int i = 0; i < 3; ++i) panel("评价").child(i).show(结算->战斗结果类型 <= i);
  text("T胜利得星").set("{}X{}", 星数, 得星倍数);
  text("T血战战斗回合").set(战报类型 == 0 ? "战斗回合数：1" : 战报类型 == 1 ? "战斗回合数：2" : "战斗回合数：3");
  过关之后();
}

void 爬塔基类::选择加强属性方法(int 序号) {
  const int 所需星 = 血战进度::选择所需星.at(序号 - 1);
  if (进度.剩余得星 < 所需星) return toast("剩余得星不足");
  选择加强属性接口(序号, 所需星);
}

void 爬塔基类::选择加强属性接口(int 选择属性序号, int 所需星) {
  // The second byte tells whether the choice comes from the waiting batch or from a floor just
  // won.
  选择加强属性接口返回处理(提交byte(请求头(加强).u8(选择属性序号).u8(!进度.加强属性List.empty()).u8(0)), 所需星);
}

void 爬塔基类::选择加强属性接口返回处理(Reply reply, int 所需星) {
  // A refusal can mean that this choice was already carried out and its reply lost on the way: the server says
  // what is still waiting, and the page goes when nothing is.
  if (!有回复(reply, 静默)) return;
  if (!回复成功(reply, 静默)) {
    向服务器读取血战信息();
    if (!进度.有批量加强()) panel("加强属性页面").hide();
    return 刷新血战中页面数据();
  }
  auto 新进度 = 进度;
  新进度.读取加成(reply);
  进度 = std::move(新进度);
  // The stars are taken off here because this reply carries the new bonuses but not the remaining
  // stars.
  进度.剩余得星 -= 所需星;

  ++进度.批量加强属性index;
  if (进度.有批量加强()) {
    初始化加强属性面板();
  } else {
    进度.批量加强属性index = 0;
    // An empty list also resets the batch byte in the next choice's request.
    进度.加强属性List.clear();
    panel("加强属性页面").hide();
  }
  刷新血战中页面数据();
}

void 爬塔基类::血战撤退接口() { 血战撤退返回处理(提交byte(请求头(撤退).padTo(11))); }

void 爬塔基类::血战撤退返回处理(const Reply& reply) {
  if (!回复成功(reply, 静默)) return;
  进度.清空本轮();
  panel("撤退提示").hide();
  数据填充();
}

void 爬塔基类::刷新页面数据() {
  const bool 已开启 = 进度.当前关数 >= 1;
  if (已开启) panel("血战已开启页面").show();
  else 收起面板("血战已开启页面");
  panel("血战未开启页面").show(!已开启);
  if (已开启) return 刷新血战中页面数据();

  text("T今日血战次数").set(进度.已守卫次数);
  text("T今日剩余次数").set(进度.守卫次数上限 - 进度.已守卫次数);
  text("T今日最高关数").set(进度.今日最高闯关数);
  text("T今日最高得星").set(进度.今日最高得星);
  text("T预计今日排名").set(进度.今日预计排名 == 二十名开外 ? "20开外" : format("第{}名", 进度.今日预计排名));
}

void 爬塔基类::刷新血战中页面数据() {
  进度.更新今日最高();
  text("T当前得星").set("得星{}", 进度.当前得星);
  text("T剩余得星").set("剩余{}星", 进度.剩余得星);
  text("T今日最高关数1").set(进度.今日最高闯关数);
  text("T今日最高得星1").set(进度.今日最高得星);
  显示加成("");
  // On the first floor there is no retreat.
  button("撤退按钮").show(进度.当前关数 != 1);
  for (const int 倍数 : {3, 2, 1}) panel(format("额外奖励x{}", 倍数)).show(倍数 == 进度.额外奖励倍数);
  显示本关();
}

void 爬塔基类::显示加成(const std::string& 后缀) const {
  // The labels stand in the order of the entries in 加成; the suffix selects the second set, on the
  // bonus panel.
  for (int i = 0; const auto* 名字 : {"T攻加成", "T防加成", "T血加成", "T内加成"})
    text(名字 + 后缀).set("{}%", 进度.加成.at(i++));
}

void 爬塔基类::初始化加强属性面板() {
  if (!进度.有批量加强()) return;
  // One batch entry packs three choices as decimal digits: 314 splits into 3, 1 and 4. Each digit
  // counts from 1, hence the - 1 where the picture is looked up.
  const int 三位 = 进度.加强属性List.at(进度.批量加强属性index);
  显示加强属性({三位 / 100, 三位 / 10 % 10, 三位 % 10});
}

void 爬塔基类::显示加强属性(const std::array<int, 3>& 加强属性) const {
  for (int i = 0; i < 3; ++i) {
    const bool 够用 = 进度.剩余得星 >= 血战进度::选择所需星.at(i);
    image(format("IMG加强属性{}", i + 1)).set(图集C::血战攻防血内图.at(加强属性.at(i) - 1));
    button(format("选择加强属性{}", i + 1)).child(0).image().set(图集C::选中.at(够用 ? 0 : 1));
  }
  text("T已闯过几关").set(已闯过文字());
  text("T当前得星1").set("得星{}", 进度.当前得星);
  text("T剩余得星1").set("剩      {}星", 进度.剩余得星);
  显示加成("1");

  // Only a choice closes the panel, so it must not stand when none can be paid.
  panel("加强属性页面").show(进度.剩余得星 >= 血战进度::选择所需星.front());
}

void 爬塔基类::切换榜(const std::vector<std::string>& 各榜, const std::string& 选中, const std::string& 后缀) const {
  for (const auto& 榜 : 各榜) {
    // The comparison serves as the index: 1 for the chosen board, 0 for the others.
    button(format("查看{}{}按钮", 榜, 后缀)).image().set(图集C::tab页选中.at(榜 == 选中));
    panel(format("{}{}页面", 榜, 后缀)).show(榜 == 选中);
  }
}

void 爬塔基类::切换奖励榜(const std::string& 榜) const {
  panel("查看奖励页面").show();
  切换榜({"地榜", "天榜"}, 榜, "奖励");
}

void 爬塔基类::收起结算(const std::string& 结果页面) const {
  panel(结果页面).hide();
  panel("血战结算页面").hide();
}
