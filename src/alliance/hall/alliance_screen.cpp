/*
 * Runs the alliance screen: button clicks and row events become requests inherited from 所在联盟, and
 * the panels are then redrawn from its members and the shared lists of 联盟Data. 数据填充 reads the
 * player's state first, and 刷新页面数据 picks the joining view or the hall by 已入盟. Methods that change
 * something on the server return early when the request fails, which leaves their panel open. The
 * reply handlers have already updated the shared state when a request returns true, so redrawing
 * needs no data passed along.
 */
#include "alliance/hall/alliance_screen.h"

#include <ranges>

#include "alliance/alliance_store.h"
#include "battle/viewer/viewed_lineup.h"
#include "core/ui/paged_list.h"
#include "core/util/formulas.h"
#include "core/util/math_tools.h"
#include "engine/markup.h"
#include "shell/home/home_screen.h"
#include "shell/player/resources.h"

namespace {

using namespace 联盟Data;

constexpr int 创建花费 = 200;
constexpr int 公告字数上限 = 50;
// An alliance with this id takes no applications; both ways of applying test for it before they
// ask the server.
constexpr int NPC联盟 = -1;

// The buttons that only close a panel.
const std::map<std::string, std::string> 关闭的面板{
    {"退出创建联盟面板", "创建联盟面板"},     {"退出加入联盟面板", "加入联盟面板"},
    {"退出人员审批面板", "人员审批面板"},     {"退出成员面板", "成员面板"},
    {"取消退出联盟按钮", "退出联盟确认面板"}, {"取消解散联盟按钮", "解散联盟确认面板"},
    {"取消除名按钮", "除名成员确认面板"},     {"取消弹劾按钮", "弹劾盟主确认面板"},
    {"关闭修改公告按钮", "修改联盟公告面板"},
};

// Nobody leaves an alliance while its contest runs.
bool 可以变动成员() {
  const int 周几 = QRTM::数学工具::获取当前周几();
  // Days 1 to 3 are refused and day 4 is allowed again. Expelling a member passes this test too,
  // as do leaving and disbanding.
  const bool 盟战期间 = 周几 >= 1 && 周几 <= 3;
  if (盟战期间) toast("盟战期间周一到周三无法进行此项操作");
  return !盟战期间;
}

void 阵容按钮(int 序号) {
  const auto 成员 = 联盟成员List.at(序号);
  通用阵容详情Data::查看门派(成员->成员名字, 成员->成员id);
}

}  // namespace

void 联盟C::created() {
  instance = this;
  UI基类::created();

  // Events with an index concern one row; the handler finds the record by that position in the
  // list behind it.
  observe(*this, "申请联盟", [this](int 序号) { 申请联盟(序号); });
  observe(*this, "同意审批", [this](int 序号) { 审批(序号, 审批同意拒绝::同意); });
  observe(*this, "拒绝审批", [this](int 序号) { 审批(序号, 审批同意拒绝::拒绝); });
  observe(*this, "退出按钮", [this] { panel("退出联盟确认面板").show(); });
  observe(*this, "解散按钮", [this] { panel("解散联盟确认面板").show(); });
  observe(*this, "弹劾按钮", [this] { panel("弹劾盟主确认面板").show(); });
  observe(*this, "除名按钮", [this](int 序号) { 除名按钮(序号); });
  observe(*this, "阵容按钮", 阵容按钮);
  观察紫禁之巅列表();

  operation("向服务器读取联盟列表", [this] {
    if (向服务器读取联盟列表()) panel("加入联盟面板").show();
  });
  operation("选择猜拳", [this](int 出拳) { 选择猜拳(出拳); });
  operation("选择赛道", [this](int 赛道) { 选择赛道(赛道); });
  operation("查看16强联盟详情", [this](int index) { 查看16强联盟详情(index); });
  operation("查看4强联盟详情", [this](int index) { 查看4强联盟详情(index); });
  operation("查询审批结果", [this] {
    if (查询审批结果()) 刷新页面数据();
  });
}

void 联盟C::数据填充() {
  向服务器读取资源信息();
  // 已入盟 tests the 联盟ID that the request above has just brought, so the order matters; whoever is
  // not the leader skips the applications.
  if (已入盟() && 我是盟主()) 向服务器读取联盟申请列表();
  刷新页面数据();
}

void 联盟C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  // The closing table is tried first, then the names below, then the daily panels, and what they
  // do not know goes to the contest page. 加入联盟按钮 fetches a list only until one has been read;
  // later clicks show the panel as it is.
  if (关闭的面板.contains(name)) panel(关闭的面板.at(name)).hide();
  else if (name == "创建联盟按钮") panel("创建联盟面板").show();
  else if (name == "确认创建联盟按钮") 创建联盟方法();
  else if (name == "加入联盟按钮") 读取过联盟列表 ? panel("加入联盟面板").show() : 读取并显示联盟列表();
  else if (name == "换一批联盟按钮") 换一批联盟方法();
  else if (name == "一键申请按钮") 一键申请联盟方法();
  else if (name == "审批按钮") panel("人员审批面板").show();
  else if (name == "成员按钮") 打开成员面板();
  else if (name == "确认退出联盟按钮") 确认退出联盟方法();
  else if (name == "确认解散联盟按钮") 确认解散联盟方法();
  else if (name == "确认除名按钮") 确认除名成员方法();
  else if (name == "确认弹劾按钮") 确认弹劾方法();
  else if (name == "联盟公告按钮") 打开公告编辑();
  else if (name == "确认修改公告按钮") 修改联盟公告接口();
  else if (name == "紫禁之巅按钮" && 二级已开启()) UIManager::instance->OpenUI_不关闭其他UI("紫禁之巅");
  else if (!处理日常按钮(name)) 点击紫禁之巅页面按钮(name);
}

void 联盟C::刷新页面数据() {
  显示视图(已入盟());
  if (!已入盟()) return;
  初始化联盟UI();
  刷新审批红点();
}

void 联盟C::显示视图(bool 盟内) const {
  盟内 ? panel("联盟UI").show() : 收起面板("联盟UI");
  panel("加入联盟UI").show(!盟内);
}

void 联盟C::初始化联盟UI() const {
  // The name and the notice are typed by people, so they pass through engine::literal, unlike the
  // texts composed here.
  text("T联盟名字").set(engine::literal(联盟名字));
  text("T联盟公告").set(engine::literal(联盟公告));
  text("T联盟ID").set("ID:{}", 联盟ID);
  text("T联盟等级").set("{}级", 联盟等级);
  text("T联盟人数").set("{}/{}", 联盟人数, 获取联盟人数上限(联盟等级));
  text("T联盟经验").set("{}/{}", 联盟经验, Config玩家经验::Get下一级联盟经验(联盟等级));
  button("紫禁之巅按钮").show(紫禁之巅开放 == 1);
  button("打开面板_紫金之巅面板").show(紫禁之巅开放 == 1);
  // Shares its condition with the contest buttons above, inverted: the worship button shows just
  // while they are hidden.
  button("参拜盟主按钮").show(紫禁之巅开放 != 1);
  button("审批按钮").show(我是盟主());
}

void 联盟C::刷新审批红点() const {
  button("审批按钮").child("红点").show(!申请人List.empty());
  // Clears the dot on the home page when no application is left, but does not light it otherwise.
  if (申请人List.empty()) 主页面C::instance->刷新联盟红点(false);
}

// Steps back when the last page has lost its last row.
void 联盟C::重绘列表(std::string_view 名字) const {
  auto& 列表 = list(名字);
  列表.刷新页面();
  // If page 2 is showing and 最大页数 has dropped to 2, the test holds and the list goes back one
  // page.
  if (列表.当前翻页数 >= 列表.最大页数()) 列表.向前翻页();
}

void 联盟C::创建联盟方法() {
  // Both currencies count together; the sum is taken in 64 bits so that two large balances cannot
  // overflow an int.
  if (std::int64_t{资源管理器::元宝} + 资源管理器::金叶子 < 创建花费) return toast("灵石不足!");
  const auto 名字 = input("Input联盟名字").get();
  if (名字.empty() || !向服务器创建联盟(名字)) return;
  panel("创建联盟面板").hide();
  // The reply to a creation does not set 联盟ID, so the view is switched by hand, and the read below
  // fetches the id and the remaining fields before they are drawn.
  显示视图(true);
  向服务器读取资源信息();
  初始化联盟UI();
}

void 联盟C::读取并显示联盟列表() {
  if (向服务器读取联盟列表_new()) panel("加入联盟面板").show();
}

// Every fifth refresh is followed by a minute's rest.
void 联盟C::换一批联盟方法() {
  // The first five refreshes pass. With the count at 5 the sixth waits until 60 seconds after the
  // fifth, then raises the count to 6, and four more pass before the next rest at 10. A refused
  // click changes neither count nor time.
  const bool 该歇了 = 换一批联盟次数 > 0 && 换一批联盟次数 % 5 == 0;
  if (该歇了 && engine::time::real() - 上次换一批联盟time < 60s) return toast("宗主,点太快会伤及屏幕哦");
  上次换一批联盟time = engine::time::real();
  读取并显示联盟列表();
  ++换一批联盟次数;
  list("加入联盟列表").刷新页面_刷新翻页();
}

void 联盟C::申请联盟(int 序号) {
  const auto 联盟 = 联盟列表newList.at(序号);
  if (联盟->联盟id == NPC联盟) toast("无法申请NPC宗盟");
  else if (联盟->已申请()) toast("请等待盟主审批");
  else 向服务器申请联盟(联盟->联盟id);
}

void 联盟C::一键申请联盟方法() {
  // Looks at the first two rows only; one that is skipped is not made up for by a later row.
  for (const auto& 联盟 : 联盟列表newList | std::views::take(2)) {
    if (联盟->联盟id != NPC联盟 && !联盟->已申请()) 向服务器申请联盟(联盟->联盟id);
  }
  重绘列表("加入联盟列表");
}

void 联盟C::审批(int 序号, 审批同意拒绝 决定) {
  // The limit holds for approvals alone: at level 2 it is 2 * 6 + 6 = 18, so with 18 members a
  // refusal still goes out.
  if (决定 == 审批同意拒绝::同意 && 联盟人数 >= 获取联盟人数上限(联盟等级)) return toast("宗盟人数已达上限");
  if (!审批联盟申请(申请人List.at(序号)->申请人id, 决定)) return;
  初始化联盟UI();
  刷新审批红点();
  重绘列表("申请列表");
}

void 联盟C::打开成员面板() {
  向服务器读取联盟成员列表();
  panel("成员面板").show();
  重绘列表("成员列表");
}

void 联盟C::除名按钮(int 序号) {
  const auto 成员 = 联盟成员List.at(序号);
  // Remembered because the confirming button brings no index; 确认除名成员方法 sends this id.
  除名id = 成员->成员id;
  text("T除名成员").set(engine::literal(成员->成员名字));
  panel("除名成员确认面板").show();
}

void 联盟C::确认退出联盟方法() {
  // The weekday is tested first, so on a refused day no request goes out.
  if (可以变动成员() && 向服务器退出联盟()) 离开联盟("退出联盟确认面板");
}

void 联盟C::确认解散联盟方法() {
  if (可以变动成员() && 向服务器解散联盟()) 离开联盟("解散联盟确认面板");
}

void 联盟C::离开联盟(const std::string& 确认面板) const {
  panel(确认面板).hide();
  panel("成员面板").hide();
  显示视图(false);
}

void 联盟C::确认除名成员方法() {
  if (!可以变动成员() || !向服务器除名成员(除名id)) return;
  panel("除名成员确认面板").hide();
  重绘列表("成员列表");
  初始化联盟UI();
}

void 联盟C::确认弹劾方法() {
  if (!向服务器弹劾盟主()) return;
  panel("弹劾盟主确认面板").hide();
  重绘列表("成员列表");
}

void 联盟C::打开公告编辑() const {
  if (!我是盟主()) return toast("只有盟主可以修改公告");
  // The editor gets the notice as typed, without engine::literal, since this text is sent back
  // when confirmed.
  input("Inp_修改公告").set(联盟公告);
  panel("修改联盟公告面板").show();
}

void 联盟C::修改联盟公告接口() {
  const auto 公告 = input("Inp_修改公告").get();
  // The limit counts characters, not bytes: 50 Chinese characters pass, though each takes three
  // bytes in UTF-8.
  if (engine::count(engine::characters(公告)) > 公告字数上限) return toast("公告文字不能超过50字");
  if (!向服务器修改公告(公告)) return;
  text("T联盟公告").set(engine::literal(联盟公告));
  panel("修改联盟公告面板").hide();
}

bool 联盟C::二级已开启() const {
  if (联盟等级 < 2) toast("2级联盟开启");
  return 联盟等级 >= 2;
}
