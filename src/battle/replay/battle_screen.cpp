/*
 * Replays a battle from the byte lists of its report. 接收战报数据 stores the report and starts 播放战报, a
 * routine that plays one or two rounds: the title, the entry of the units, the words before the
 * fight, then the instructions one by one. 一轮之后 decides what follows a round. The end is reached
 * from several sides (skipping, the final clash, or frame noticing that the routine has stopped),
 * and these meet in 真展示结果页面, which hides the screen and opens the settlement. Units are found by
 * side, true for left, and by their number in the report.
 */
#include "battle/replay/battle_screen.h"

#include "battle/replay/effects/effect_words.h"
#include "core/net/gateway.h"
#include "core/ui/sound.h"
#include "core/ui/ui_manager.h"
#include "core/util/math_tools.h"
#include "engine/markup.h"
#include "engine/memory.h"
#include "engine/save.h"
#include "shell/home/home_screen.h"
#include "shell/player/resources.h"

using engine::Ease;
using engine::Node;
using engine::Routine;
using engine::Seconds;

namespace {

constexpr int 攻击回合max = 24;
constexpr int 加速开放等级 = 10, 快速 = 3;
constexpr auto 速度存档键 = "澜墟当前战斗速度";

// A list of the report, read from its first byte.
Reply 从头读(const engine::Bytes& 列表) {
  Reply in(列表);
  // Sets the cursor to the first byte explicitly, as the lists carry no reply header in front of
  // them.
  if (!列表.empty()) in.at(0);
  return in;
}

enum class 后续 { 结果, 第二轮, 拼血内, 直接关闭 };

后续 一轮之后(int 第几轮, int 战斗结果类型) {
  // After round two only type 2 leads to the clash. After round one type 0 ends the battle; the
  // game tested below never gets a second round, while elsewhere types 1 and 2 lead to one.
  if (第几轮 == 2) return 战斗结果类型 == 2 ? 后续::拼血内 : 后续::结果;
  if (战斗结果类型 == 0) return 后续::结果;
  if (服务器请求C::当前游戏 != 服务器请求C::游戏::Corvayne) return 战斗结果类型 == 3 ? 后续::直接关闭 : 后续::第二轮;
  return 战斗结果类型 == 1 ? 后续::结果 : 战斗结果类型 == 2 ? 后续::拼血内 : 后续::直接关闭;
}

int 当前时段() {
  const int 小时 = QRTM::数学工具::获取当前DateTime().hour();
  // Picks the background child: 0 from 7 to 11 o'clock, 1 from 12 to 18, and 2 for the evening and
  // night.
  return 小时 >= 7 && 小时 <= 11 ? 0 : 小时 >= 12 && 小时 <= 18 ? 1 : 2;
}

// Fifteen swings a second, dying away.
engine::Tween 摇晃(const Node& 物体, float 幅度, Seconds 时长) {
  // t times the duration is the elapsed time in seconds, so the rate does not depend on the
  // length: 94 / 2π is about 15. The factor 1 - t brings the object back upright at the end.
  const auto 摆动 = [=](double t) { 物体.setRotation(幅度 * (1 - t) * std::sin(t * 时长.count() * 94)); };
  return engine::tween(0, 1, 时长, 摆动).ease(Ease::Linear);
}

}  // namespace

void 战斗UICnew::created() {
  instance = this;
  战场 = node().child("战场");
  Skip = node().descendant("Skip");
  Round_Num_Go = node().child("RoundNum");
  FightWithinManaAndHp = node().child("FightWithinManaAndHp");
  T战斗回合数 = node().text("T战斗回合数");
  布阵(true);
  布阵(false);
  operation("加速", [this] { 加速(); });
  operation("跳过", [this] { 跳过(); });
}

// The units of both sides share one parent, so that whoever attacks can come in front of all the others.
void 战斗UICnew::布阵(bool 左边) {
  auto& 一方 = 战斗双方字典[左边];
  一方.常驻buff组 = node().descendant(左边 ? "左侧text组" : "右侧text组");
  const auto 单位层 = 战场.child("单位层");
  for (const auto& 物体 : 单位层.child(左边 ? "战斗tf_左" : "战斗tf_右").children()) {
    物体.setParent(单位层, Node::Keep::PlaceOnScreen);
    auto& 单位 = 物体.get<战斗单位C>();
    单位.分层(战场.child("地面层"), 战场.child("浮字层"));
    // The position in this list is the number by which the report names a unit, so the order of
    // the children matters.
    一方.列表.push_back(&单位);
  }
}

void 战斗UICnew::enabled() {
  // A saved triple speed counts only from level 10 on; below that the battle starts at 1.
  设置速度(资源管理器::等级 >= 加速开放等级 && engine::save::load(速度存档键, 1) == 快速 ? 快速 : 1);
  音乐音效管理器::播放音乐(音乐音效管理器::战斗音乐);
  if (主页面C::instance) 主页面C::instance->关闭下雨特效();
  for (const auto& 背景 : node().child("战斗背景").children()) 背景.show(背景.siblingIndex() == 当前时段());
}

void 战斗UICnew::disabled() {
  // Must come before the after call below, which it would otherwise cancel.
  cancelCalls();
  回放 = {};
  if (主页面C::instance) 主页面C::instance->开启下雨特效();
  音乐音效管理器::播放音乐(音乐音效管理器::主页音乐);
  // The scale applies to the whole engine, so other screens would go on running at triple speed.
  engine::time::setScale(1);
  engine::save::store(速度存档键, 当前速度);
  engine::Text::forgetDrawnAhead();
  // By the time the freed memory is given back the frame has let go of the battle's drawings. Playing a battle
  // cancels it, should one start before then.
  after(0.5s, engine::giveBackFreedMemory);
  engine::collectScriptHeapWhenStill();
}

// However the replay stops, at its end or at a flaw in the report, the player is not left waiting.
void 战斗UICnew::frame() {
  if (!回放.running()) 展示结果界面();
}

void 战斗UICnew::设置速度(int 速度) {
  当前速度 = 速度;
  engine::time::setScale(static_cast<float>(速度));
  node().text("T当前速度").set("x{}", 速度);
}

void 战斗UICnew::加速() {
  if (资源管理器::等级 >= 加速开放等级) 设置速度(当前速度 == 1 ? 快速 : 1);
  else toast("训练师达到<color=red>10级</color>将开启<color=red>3倍速</color>战斗哦!");
}

void 战斗UICnew::跳过() {
  Skip.hide();
  展示结果界面();
}

void 战斗UICnew::接收战报数据(战斗结果 战报_, const std::string& 左边名字, const std::string& 右边名字) {
  战报 = std::move(战报_);
  node().text("T左侧名字").set(engine::literal(左边名字));
  node().text("T右侧名字").set(engine::literal(右边名字));
  node().text("T左侧气势").set("气势{}", 战报.左边气势);
  node().text("T右侧气势").set("气势{}", 战报.右边气势);
  遍历战报并播放();
}

void 战斗UICnew::遍历战报并播放() {
  // Stops what an earlier replay left running before the units are reset, or it would go on moving
  // them.
  stopRoutines();
  cancelCalls();
  for (auto& [_, 一方] : 战斗双方字典) {
    for (auto* 单位 : 一方.列表) 单位->撤下();
    for (const auto& 行 : 一方.常驻buff组.children()) 行.hide();
  }
  FightWithinManaAndHp.hide();
  T战斗回合数.show();
  备好特效();
  回放 = start(播放战报());
}

Routine 战斗UICnew::播放战报() {
  co_await 播放一轮(1);
  // For 后续::结果 nothing more is done here: the routine ends, and frame then brings up the
  // settlement.
  auto 下一步 = 一轮之后(1, 战报.战斗结果类型);
  if (下一步 == 后续::第二轮) {
    co_await 播放一轮(2);
    下一步 = 一轮之后(2, 战报.战斗结果类型);
  }
  if (下一步 == 后续::拼血内) co_await 第三轮拼血内();
  else if (下一步 == 后续::直接关闭 && !收场.running()) node().hide();
}

Routine 战斗UICnew::播放一轮(int 第几轮) {
  const bool 首轮 = 第几轮 == 1;
  // Not awaited, so the title plays while the units come in.
  start(ShowRoundGo(第几轮));
  co_await (首轮 ? 0.2s : 1.0s);
  单位入场(第几轮);
  co_await (首轮 ? 0.68s : 0.8s);
  if (首轮) {
    展示常驻buff();
    co_await 0.3s;
  }
  co_await 缓存开战前弹字(第几轮);

  auto in = 从头读(首轮 ? 战报.第一轮战斗_战报 : 战报.第二轮战斗_战报);
  while (in.remaining() > 0) {
    const int 指令 = in.u8(), 长度 = in.u8();
    // Worked out before the instruction runs: with the cursor at 10 and a length of 6, the next
    // one starts at 16, however much 执行指令 has read.
    const int 下一条 = in.cursor() + 长度;
    const auto 等待 = 执行指令(指令, 长度, in);
    in.at(下一条);
    // Instructions without a wait run on in the same frame as the next one.
    if (等待 <= 0s) continue;
    预画下一段(in);
    co_await 等待;
  }
}

Routine 战斗UICnew::ShowRoundGo(int Round) {
  T战斗回合数.set("回合0/{}", 攻击回合max);
  Round_Num_Go.text("Text1").set(Round == 1 ? "一" : "二");
  Round_Num_Go.killTweens();
  Round_Num_Go.setOpacity(0);
  Round_Num_Go.show();
  Round_Num_Go.fadeTo(1, 0.35s).ease(Ease::InQuart);

  const auto 飞入 = [this](std::string_view 名字, engine::Vec2 起点, float 终点x) {
    const auto 字 = Round_Num_Go.child(名字);
    字.setPosition(起点);
    return 字.moveTo({终点x, 0}, 0.35s).ease(Ease::InQuart);
  };
  飞入("Text", {-1000, 0}, -70);
  飞入("Text1", {0, 1000}, 0);
  // The three pieces fly for the same 0.35 s, so waiting for one covers them all.
  co_await 飞入("Text2", {1000, 0}, 70);
  co_await Round_Num_Go.fadeTo(0, 0.3s).ease(Ease::Linear).delay(1s);
  Round_Num_Go.hide();
}

void 战斗UICnew::单位入场(int 第几轮) {
  const bool 首轮 = 第几轮 == 1;
  auto in = 从头读(首轮 ? 战报.第一轮入场_战报 : 战报.第二轮入场_战报);
  // Both counts stand in front, then all units of the left, then those of the right. A unit takes
  // 7 bytes in round one and 8 in round two, which adds a value for 初始化数据.
  const int 左侧人数 = in.u8(), 右侧人数 = in.u8();
  for (const bool 左边 : {true, false}) {
    auto& 一方 = 战斗双方字典.at(左边);
    const int 人数 = 左边 ? 左侧人数 : 右侧人数;
    // Set before the units are fetched, since 找单位 checks against it. Round two keeps the count of
    // round one.
    if (首轮) 一方.人数 = 人数;
    for (auto* 单位 : 一方.列表) 单位->撤下();
    for (int i = 0; i < 人数; ++i) {
      const int 弟子ID = in.u16(), 血量 = in.i32();
      in.skip(1);  // A colour, which the disciple's quality already tells.
      auto& 单位 = 获取目标人战斗单位(左边, i);
      单位.初始化数据(弟子ID, 血量, 首轮 ? 0 : in.u8());
      单位.入场({左边 ? -1000.f : 1000.f, 单位.初始位置().y}, i * 0.05s);
    }
  }
}

void 战斗UICnew::展示常驻buff() {
  std::map<bool, int> 已用行数;
  for (auto in = 从头读(战报.开战前buff展示_战报); in.remaining() >= 2;) {
    const int 特效ID = in.u8();
    const bool 左边 = in.u8() == 1;
    // A side missing from the map starts at 0, so each buff takes the next free row of its own
    // side.
    const auto 行 = 战斗双方字典.at(左边).常驻buff组.child(已用行数[左边]++);
    行.text("文字").set(特效字名字(特效ID));
    行.show();
  }
}

// Returns the time that the longest queue of words takes.
Seconds 战斗UICnew::缓存开战前弹字(int 第几轮) {
  int 最多 = 0;
  for (auto in = 从头读(第几轮 == 1 ? 战报.第一轮开战前弹字_战报 : 战报.第二轮开战前弹字_战报); in.remaining() > 0;) {
    const int 特效ID = in.u8(), 方位 = in.u8(), 序号 = in.u8();
    // The HP follows only when the flag is 1, so an entry takes 4 or 8 bytes; -1 stands for no HP
    // given.
    const int 剩余血量 = in.u8() == 1 ? in.i32() : -1;
    最多 = std::max(最多, 获取目标人战斗单位(方位 == 1, 序号).缓存待展示特效(特效ID, 剩余血量));
  }
  // Words follow each other every 0.8 s and the last gets 0.5 s, so a queue of three takes 2.1 s.
  return (最多 - 1) * 0.8s + 0.5s;
}

Routine 战斗UICnew::第三轮拼血内() {
  constexpr auto 时长 = 2.5s;
  T战斗回合数.hide();
  FightWithinManaAndHp.show();
  摇晃(FightWithinManaAndHp.descendant("左边人"), 5, 时长);
  摇晃(FightWithinManaAndHp.descendant("右边人"), -5, 时长);
  co_await 摇晃(FightWithinManaAndHp.child("横幅"), 2, 时长);
  真展示结果页面();
}

void 战斗UICnew::展示结果界面() {
  // frame calls this again and again once the replay has stopped; the check keeps the 0.7 s from
  // starting over.
  if (!收场.running()) 收场 = after(0.7s, [this] { 真展示结果页面(); });
}

// Hiding the screen cancels every other way of getting here, so each replay ends once.
void 战斗UICnew::真展示结果页面() {
  node().hide();
  战斗结算管理器C::战斗结束打开战斗结算(true);
}

战斗单位C& 战斗UICnew::获取目标人战斗单位(bool 目标方位, int 出手序号) {
  auto* 单位 = 找单位(目标方位, 出手序号);
  // A wrong number in the report stops the replay here, while 找单位 lets the caller handle a null.
  if (!单位) engine::fail("the report names unit {} of a side of {}", 出手序号, 战斗双方字典.at(目标方位).人数);
  return *单位;
}

战斗单位C* 战斗UICnew::找单位(bool 目标方位, int 出手序号) {
  const auto 一方 = 战斗双方字典.find(目标方位);
  // With 3 units on a side, numbers 0 to 2 are valid. The number must also lie within the units
  // placed on the screen.
  if (一方 == 战斗双方字典.end() || 出手序号 < 0 || 出手序号 >= 一方->second.人数 ||
      出手序号 >= engine::count(一方->second.列表))
    return nullptr;
  return 一方->second.列表.at(出手序号);
}
