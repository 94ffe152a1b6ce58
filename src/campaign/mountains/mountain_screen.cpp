/*
 * Drives what both mountain screens have in common: fetching progress, choosing a mountain,
 * painting its boss and drops, and settling battles. 数据填充 loads the progress first and then
 * selects the frontier, and the painting reads the record and the table row of 当前选择名山index.
 * Requests and page refreshes go through virtual methods, so the derived screen decides what is
 * asked and drawn. A battle leaves its outcome in 刚刚战败 and 下一座名山已解锁, and the notices for them wait
 * until the settlement is closed.
 */
#include "campaign/mountains/mountain_screen.h"

#include <algorithm>
#include <utility>

#include "activities/tasks/task_store.h"
#include "battle/lineup/lineup_store.h"
#include "battle/replay/battle_reply.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/atlas.h"
#include "core/ui/quality_icon.h"
#include "data/art_table.h"
#include "data/constants.h"
#include "data/disciple_table.h"
#include "data/equipment_table.h"
#include "data/pictures.h"
#include "details/art_detail.h"
#include "engine/log.h"
#include "monetisation/ads/rewarded_ads.h"
#include "shell/chat/world_chat.h"
#include "shell/player/resources.h"

using namespace 名山Data;

namespace {

constexpr int 名山广告 = 3;
constexpr int 十连次数 = 10;
constexpr Color 选中color{1, 1, 1, 1}, 未选中color{0.5f, 0.5f, 0.5f, 1};

// An ID past the end of the art dictionary means that the mountain drops no art, just equipment.
bool 掉落武功(const 名山Config::名山BossInfo& 山) { return 山.掉落物1 <= engine::count(武功Config::武功元数据字典); }

std::string 带品质(const std::string& 名字, 品质 品质_) {
  return fmt::format("{}({})", 名字, GameConfig::品质转化文字(品质_));
}

bool 体力足够(int 所需) {
  if (资源管理器::体力 >= 所需) return true;
  toast("体力不足,快去吃蟠桃补充一下哦!");
  return false;
}

}  // namespace

void 名山基类::created() {
  UI基类::created();
  operation("查看装备详情", [this] { 查看装备详情(); });
  operation("查看武功详情", [this] { 查看武功详情(); });
  observe(*this, 战斗结算管理器C::结算已关闭, [this] { 战斗归来(); });
}

void 名山基类::数据填充() {
  接口_名山初始化信息();
  选择最新名山();
}

void 名山基类::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "Challenge") 点击战按钮();
  else if (name == "10Challenge") 点击十连挑战按钮();
  else if (name == "首通宝箱按钮") 点击领取首通奖励按钮();
  else if (name == "确认失败按钮") panel("名山失败面板").hide();
  else if (name == "增加次数按钮") 奖励C::调用奖励([this] { 广告看完返回(); }, 名山广告);
  else if (name == "限时冲关奖励按钮") UIManager::instance->OpenUI("奇遇", "20");
}

void 名山基类::接口_名山初始化信息() {
  auto reply = 请求进度();
  // A refused reply is not parsed, so the earlier progress stays in place.
  if (!回复成功(reply, "云境初始化失败")) return;
  接口返回_名山初始化信息(reply);
}

void 名山基类::选择最新名山() {
  // The frontier counts the cleared mountains, so it is also the index of the next one. With 20 of
  // 20 cleared it is 20, one past the end, and the last index, 19, is taken instead.
  当前选择名山index = std::min(当前名山关卡ID(), 名山数() - 1);
  刷新页面内容();
  滚动到(当前选择名山index);
}

// The newest mountain's tab stands at the right end.
void 名山基类::滚动到(int 序号) const {
  const auto 滚动条 = panel("Scroll View").scrollView();
  engine::tween(滚动条.fraction(), std::min(序号, 1), 0.1s, [滚动条](double 位置) {
    // The tween runs on after this method returns, and the scroll view may be gone by a later
    // step.
    if (滚动条) 滚动条.setFraction(static_cast<float>(位置));
  });
}

void 名山基类::刷新页签(int 最后一座, int 选中, const std::function<void(int)>& 选择) const {
  for (int 序号 = 0; const auto& 页签 : panel("大标题content").children()) {
    // 最后一座 can equal 名山数() once the last mountain is cleared; the second test then keeps at(序号)
    // inside the table.
    页签.show(序号 <= 最后一座 && 序号 < 名山数());
    if (页签.shown()) {
      页签.child(0).text().set(名山Config::名山配置.at(序号).名字);
      页签.image().setTint(序号 == 选中 ? 选中color : 未选中color);
      // The callback is captured by value, because a click comes after the reference parameter has
      // ended.
      页签.button().setOnClick([选择, 序号] { 选择(序号); });
    }
    ++序号;
  }
}

void 名山基类::刷新普通页签(int 最后一座) {
  刷新页签(最后一座, 当前选择名山index, [this](int 序号) {
    // The index must change before the repaint, since 所选记录 and 所选配置 look up the mountain through
    // it.
    当前选择名山index = 序号;
    刷新页面内容();
  });
}

engine::Picture 名山基类::宝箱图(bool 已领取, bool 已达成) { return 图集C::名山宝箱图.at(已领取 ? 2 : 已达成 ? 1 : 0); }

void 名山基类::刷新星级与宝箱() {
  const auto& 记录 = 所选记录();
  for (int 星 = 1; 星 <= 满星; ++星) panel(fmt::format("最高星{}", 星)).child(0).show(记录.名山最高星级 >= 星);
  button("首通宝箱按钮").image().set(宝箱图(记录.名山首通奖励, 记录.名山最高星级 >= 满星));
}

void 名山基类::显示对手(const std::string& 名字, const engine::Picture& 图, const std::string& 对话) const {
  text("Tboss名字").set(名字);
  text("T对话boss名字").set(名字);
  text("T对话内容").set(对话);
  image("boss图").set(图);
}

// A boss that is no known beast goes by its mountain.
void 名山基类::显示boss(const 名山Config::名山BossInfo& 山, int 今日次数) const {
  const auto& 对话 = 今日次数 < 1 ? 山.boss战前对话 : 山.boss战后对话;
  if (!GameConfig::弟子config.contains(山.bossID)) 显示对手(山.名字 + "之主", {"pic/名山/山主"}, 对话);
  else 显示对手(GameConfig::获取弟子元数据_名字(山.bossID), GameConfig::get弟子图(山.bossID), 对话);
  panel("boss信息").show();
  panel("战斗次数").show();
}

void 名山基类::显示boss面板() {
  const auto& 记录 = 所选记录();
  显示boss(所选配置(), 记录.今日已经挑战次数);
  显示掉落();
  text("T今日已经挑战次数").set(记录.今日已经挑战次数);
  text("T今日挑战上限次数").set(记录.今日挑战上限次数);
  button("首通宝箱按钮").show();
  // Ten at once is offered for a mountain that is both cleared and held at full stars.
  button("10Challenge").show(所选已通关() && 记录.名山最高星级 == 满星);
  button("增加次数按钮").show(!GameConfig::送审包 && 记录.可看广告加次数() && (所选已通关() || 记录.剩余次数() >= 0));
}

void 名山基类::显示掉落() const {
  const auto& 山 = 所选配置();
  icon("掉落装备图").初始化(通用品质图显示::装备, 山.掉落物2);
  text("T奖励内容")
      .set(带品质(GameConfig::获取装备_名字带颜色(山.掉落物2), GameConfig::get装备元Data(山.掉落物2).品质));

  button("掉落武功").show(掉落武功(山));
  if (!掉落武功(山)) return text("T天赋武功").set("");
  icon("掉落武功图").初始化(通用品质图显示::武功, 山.掉落物1);
  text("T天赋武功").set(带品质(武功Config::获取武功_名字带颜色(山.掉落物1), 武功Config::查看元数据(山.掉落物1).品质));
}

void 名山基类::查看装备详情() const {
  UIManager::instance->OpenUI_不关闭其他UI("通用装备详情", std::to_string(所选配置().掉落物2));
}

void 名山基类::查看武功详情() const {
  if (掉落武功(所选配置())) 查看武功详情C::查看图鉴(所选配置().掉落物1);
}

bool 名山基类::已上阵() {
  if (阵容数据::获取当前上阵人数() > 0) return true;
  toast("阵容上没有灵兽，无法挑战");
  return false;
}

void 名山基类::点击战按钮() {
  if (!已上阵()) return;
  if (当前选择名山index > 当前名山关卡ID()) return toast("请先通关上个关卡");
  if (!体力足够(1)) return;
  // The daily limit is checked for cleared mountains alone, so the frontier can still be fought
  // with no attempts left.
  if (所选已通关() && 所选记录().剩余次数() <= 0) return toast("今日挑战次数已达上限");
  每日任务Data::做任务(闯关任务);
  挑战所选名山();
}

bool 名山基类::挑战被接受(const Reply& reply, const std::string& 不足提示) {
  if (reply.status() == 104) return 失败("训练师,点太快会伤及屏幕哦");
  if (reply.status() == 101) return 失败(不足提示);
  return 回复成功(reply, 静默, "云境挑战失败");
}

std::optional<int> 名山基类::播放战斗(解析返回字节工具::战斗返回 战斗) {
  解析返回字节工具::接收战斗(std::move(战斗));
  战斗结算管理器C::战斗类型 = 战斗结算管理器C::关卡;
  const auto& 结算 = *战斗结算管理器C::本场战斗结算;
  刚刚战败 = !结算.胜利();
  if (刚刚战败) return {};
  // A lower result type is a better win: type 0 gives 3 - 0 = 3 stars, type 2 gives 1.
  return 满星 - 结算.战斗结果类型;
}

void 名山基类::通关当前名山(int 得星) {
  所选记录().记录胜利(得星);
  // Moves the frontier by one whatever mountain is selected, so call this for a first clear of the
  // frontier and not for a repeat.
  ++名山数据.当前名山关卡ID;
  下一座名山已解锁 = true;
}

bool 名山基类::读取高人传授(Reply& reply) { return reply.skip(4).u8() == 1; }

void 名山基类::高人传授处理(bool 掉落高人传授) {
  if (掉落高人传授) 世界消息C::instance->高人传授掉落提示();
}

void 名山基类::战斗归来() {
  if (std::exchange(刚刚战败, false)) 名山失败提示();
  名山解锁提示();
}

void 名山基类::名山解锁提示() {
  // The exchange comes first so that the flag is spent even when the last mountain fell and there
  // is no next one to announce.
  if (!std::exchange(下一座名山已解锁, false) || 当前名山关卡ID() >= 名山数()) return;
  选择最新名山();
  toast("{}已解锁", 所选配置().名字);
}

void 名山基类::点击十连挑战按钮() {
  // With 4 attempts left the ten shrink to 4, and the stamina check below asks for 4 as well.
  const int 十连挑战次数 = std::min(十连次数, 所选记录().剩余次数());
  if (十连挑战次数 <= 0) return toast("今日挑战次数已达上限");
  if (!体力足够(十连挑战次数)) return;
  每日任务Data::做任务(闯关任务);
  十连挑战返回(服务器请求C::提交byte(Frame(153).u8(当前选择名山index).u8(0)));
}

void 名山基类::十连挑战返回(Reply reply) {
  if (!回复成功(reply, 静默)) return engine::warn("挑战失败");
  auto 结算 = 解析返回字节工具::读取战斗结算(reply);
  // This byte lies behind the settlement in the reply, so the settlement has to be read first.
  const bool 掉落高人传授 = 读取高人传授(reply);

  战斗结算管理器C::战斗类型 = 战斗结算管理器C::关卡;
  战斗结算管理器C::接收战斗结算(std::move(结算));
  战斗结算管理器C::战斗结束打开战斗结算(false);
  // The same minimum as at the click: with 96 of 100 attempts used it adds 4 and stops at the
  // limit.
  所选记录().今日已经挑战次数 += std::min(十连次数, 所选记录().剩余次数());
  高人传授处理(掉落高人传授);
  资源管理器::体力元气精力恢复接口(资源管理器::恢复体力);
  刷新页面内容();
}

void 名山基类::点击领取首通奖励按钮() {
  if (所选记录().名山首通奖励) toast("不可重复领取");
  else if (所选记录().名山最高星级 < 满星) toast("未达到三星，无法领取");
  else 领取首通奖励接口();
}

bool 名山基类::领取首通奖励返回(Reply reply) {
  if (!回复成功(reply, 静默)) return false;
  auto& 记录 = 所选记录();
  领取奖励(reply);
  // Set once the server has accepted the claim, so a refused one can be tried again.
  记录.名山首通奖励 = true;
  刷新页面内容();
  return true;
}

void 名山基类::广告看完返回() {
  奖励C::看完广告接口(名山广告, 当前选择名山index, [this](Reply reply) { 广告确认接口返回(std::move(reply)); });
}

void 名山基类::广告确认接口返回(Reply reply) {
  奖励C::领取岚誉点(reply);
  // The progress is fetched anew instead of adding attempts here, so the count shown is the
  // server's.
  接口_名山初始化信息();
  刷新页面内容();
}
