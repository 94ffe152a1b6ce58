/*
 * Runs the tavern's page: free draws, tokens, the current activity, the previews and the switch
 * that skips animations. Each showing reads the server's data if today's read has not succeeded
 * yet, clears a leftover result and then refreshes the displays. Presses arrive as named
 * operations, and the three drinks share 饮酒点击. Panels are built on first use through 部分(), so code
 * that merely hides one asks 已建() first. The skip setting reaches the animations through the
 * shared GameConfig::抽卡时间.
 */
#include "disciples/tavern/tavern_screen.h"

#include <algorithm>
#include <cstdio>

#include "activities/activity_registry.h"
#include "core/account.h"
#include "core/ui/ui_manager.h"
#include "core/util/math_tools.h"
#include "core/util/scene_tools.h"
#include "data/game_config.h"
#include "engine/save.h"
#include "shell/bag/bag_store.h"

using namespace 酒楼数据;

namespace {

// Kept per 区服, so accounts on the same one share the setting.
std::string 跳过动画存档键() { return fmt::format("{}跳过抽卡动画", 当前角色().区服); }
bool 跳过动画() { return engine::save::load(跳过动画存档键(), 0) == 1; }

void 查看弟子详情(const std::string& 弟子ID) { UIManager::instance->OpenUI_不关闭其他UI("通用弟子详情", 弟子ID); }

bool 是酒馆活动(const 活动配置表& 活动) {
  return 活动工具C::活动元数据表.at(活动.活动id).活动类型 == 活动工具C::活动类型::酒馆;
}

// An activity is over at the moment that it names, so its last second is the one before.
std::string 最后一秒(const std::string& 结束年月日) {
  int 年 = 0, 月 = 0, 日 = 0, 时 = 0, 分 = 0, 秒 = 0;
  // Accepts one character of whatever kind between the date's parts, and parts that are missing
  // stay 0. An end at 10:00:00 is shown as 9:59:59, and one at midnight falls back to 23:59:59 of
  // the day before.
  std::sscanf(结束年月日.c_str(), "%4d%*c%2d%*c%2d %2d:%2d:%2d", &年, &月, &日, &时, &分, &秒);
  const auto t = engine::DateTime::of(年, 月, 日, 时, 分, 秒) - 1s;
  return fmt::format("{}/{}/{} {}:{:02}:{:02}", t.year(), t.month(), t.day(), t.hour(), t.minute(), t.second());
}

std::string 免费机会(int 次数) { return fmt::format("有{}次免费机会", 次数); }

}  // namespace

std::string 酒楼品级文字(int 弟子ID) {
  return "(" + GameConfig::品质转化文字(GameConfig::get弟子元Data(弟子ID).品质) + ")";
}

void 酒楼C::created() {
  operation("小酌点击", [this] { 饮酒点击(小酌); });
  operation("痛饮点击", [this] { 饮酒点击(痛饮); });
  operation("豪饮点击", [this] { 饮酒点击(豪饮); });
  operation("跳过动画方法", [this] { 跳过动画方法(); });
  operation("奖励预览小酌点击", [this] { 奖励预览("小酌奖励提示"); });
  // The numbers are the percent chances of grade 甲 that the preview shows: 4 leaves 96 for 乙, and
  // 10 leaves 90.
  operation("奖励预览痛饮点击", [this] { 奖励预览(4); });
  operation("奖励预览豪饮点击", [this] { 奖励预览(10); });
  operation("关闭预览", [this] {
    for (const auto* 面板 : {"小酌奖励提示", "豪饮痛饮奖励提示"}) {
      if (已建(面板)) 部分(面板).hide();
    }
  });
  // Each preview entry's node is named after its disciple's ID, so the pressed button's name tells
  // whom to show.
  operation("查看预览弟子详情", [] { 查看弟子详情(engine::Button::lastPressed().name()); });
  operation("查看痛饮活动弟子详情", [this] { 查看弟子详情(std::to_string(痛饮活动ID)); });
  operation("查看豪饮活动弟子详情", [this] { 查看弟子详情(std::to_string(豪饮活动ID)); });
  operation("点击转化为万能魂魄按钮", [this] { 点击转化为万能魂魄按钮(); });
  operation("点击奖励关闭按钮", [this] { 点击奖励关闭按钮(); });
  operation("离开", [this] { node().hide(); });
  std::ranges::for_each(控件("十连抽容器").children(), 抽卡格::收起);
}

void 酒楼C::enabled() {
  // A day counts as read only once a read has succeeded: until then the free draws are not known, and a press
  // would be sent as a paid one.
  const int 今日 = QRTM::数学工具::获取当前DateTime().day();
  if (上次读取资源日 != 今日 && 向服务器读取资源信息()) {
    上次读取资源日 = 今日;
    // Taken from the first successful read and kept, as the previews are built from it.
    if (!预览甲列表) 预览甲列表 = 可抽甲列表;
  }
  点击奖励关闭按钮();  // A result may have been left while it was being told.
  刷新令牌数量();
  刷新小酌痛饮豪饮次数();
  刷新活动信息();
  应用跳过动画(跳过动画());
}

bool 酒楼C::已建(std::string_view name) const {
  // Looks through the children built so far and does not cause a missing one to be built.
  return std::ranges::any_of(node().childrenBuiltSoFar(),
                             [&](const engine::Node& 部分) { return 部分.name() == name; });
}

void 酒楼C::keyPressed(std::string_view key) {
  // Letters typed into a text field must not start or hurry the animation.
  if (engine::Input::typing()) return;
  if (key == "T") start(十连抽动画());
  else if (key == "R") 加快动画速度();
}

void 酒楼C::刷新令牌数量() const {
  for (const auto* 酒_ : {&小酌, &痛饮, &豪饮})
    text("T" + 酒_->名字 + "令num").set(背包config::获取道具数量(酒_->令牌));
}

void 酒楼C::刷新小酌痛饮豪饮次数() const {
  text("T小酌次数信息").set(小酌.免费次数 < 1 ? "今日免费机会已用完" : 免费机会(小酌.免费次数));
  for (auto* 酒_ : {&痛饮, &豪饮}) {
    // Restores what has become due before the count is read; otherwise the text could show a wait
    // that is already over.
    酒_->恢复免费次数();
    text("T" + 酒_->名字 + "次数信息")
        .set(酒_->免费次数 < 1 ? 酒_->距离免费().hoursText("时", "分") + "后免费" : 免费机会(酒_->免费次数));
  }
}

void 酒楼C::刷新活动信息() {
  const auto 显示活动弟子 = [this](std::string_view 文本, int id) {
    text(文本).set(GameConfig::获取弟子元数据_名字(id) + 酒楼品级文字(id));
    text(文本).parent().show();
  };
  // The first tavern activity in the list is the one shown.
  const auto 活动 = std::ranges::find_if(活动工具C::活动配置list, 是酒馆活动);
  const bool 找到 = 活动 != 活动工具C::活动配置list.end();
  if (找到) {
    是否有活动 = true;
    text("T活动名称").set(活动工具C::活动元数据表.at(活动->活动id).活动名字);
    text("T活动日期").set(活动->开始年月日 + "-" + 最后一秒(活动->结束年月日));
    痛饮活动ID = 活动->ID1;
    豪饮活动ID = 活动->ID2;
    显示活动弟子("T活动痛饮弟子name", 痛饮活动ID);
    显示活动弟子("T活动豪饮弟子name", 豪饮活动ID);
  } else if (是否有活动) {
    // The flag can also come from a draw's result. While it is set but the list holds no tavern
    // activity, the texts and panels stay as they are.
    return;
  } else {
    text("T活动名称").set("");
    text("T活动日期").set("");
  }
  控件("痛饮活动").show(找到);
  控件("豪饮活动").show(找到);
}

void 酒楼C::应用跳过动画(bool 跳过) const {
  控件("跳过动画对勾").show(跳过);
  // 打字 multiplies this by its ratio and writes the text at once when it is 0.
  GameConfig::抽卡时间 = 跳过 ? 0 : 1;
}

void 酒楼C::跳过动画方法() const {
  // The saved value is the truth here: it is read, inverted, stored and then applied.
  const bool 跳过 = !跳过动画();
  engine::save::store(跳过动画存档键(), 跳过 ? 1 : 0);
  应用跳过动画(跳过);
}

void 酒楼C::生成预览页面() {
  // The flag is set on entry, so a second call adds no duplicate entries. 预览甲列表 must hold a value
  // by now, which 奖励预览 checks.
  if (std::exchange(预览页面已生成, true)) return;
  // Both panels are asked for first, so that they are built before entries are added to them.
  for (const auto* 面板 : {"小酌奖励提示", "豪饮痛饮奖励提示"}) 部分(面板);
  const auto 添加 = [this, 预制体 = 控件("预览预制体")](std::string_view 父物体, int id) {
    const auto 项 = GameTools::AddChild(控件(父物体), 预制体);
    项.child(0).text().set(GameConfig::获取弟子元数据_名字带颜色_深色(id));
    项.setName(std::to_string(id));
    项.show();
  };
  for (const int id : *预览甲列表) 添加("豪饮痛饮预览甲父物体", id);
  for (const auto& [id, 弟子] : GameConfig::弟子config) {
    // Blue disciples go into the 小酌 preview alone, purple ones into both previews; other qualities
    // are passed over, as 甲 comes from the server's list.
    if (弟子.品质 == 品质::蓝色) 添加("小酌预览丙父物体", id);
    if (弟子.品质 != 品质::紫色) continue;
    添加("豪饮痛饮预览乙父物体", id);
    添加("小酌预览乙父物体", id);
  }
}

// The previews are built once, with what the first successful read told the drinks can bring; they are built when one
// is first opened, so that the tavern opens without them.
void 酒楼C::奖励预览(const std::string& 面板) {
  // Before a successful read the panel opens without entries, and the next opening tries again.
  if (预览甲列表) 生成预览页面();
  部分(面板).show();
  // Brings the list back to its start, since the panel is reused and may have been scrolled.
  控件(面板 + "content").scrollView().setOffset(0);
}

void 酒楼C::奖励预览(int 甲级概率) {
  奖励预览("豪饮痛饮奖励提示");
  text("T甲弟子概率").set("获得甲级弟子的概率{}%", 甲级概率);
  // The two chances always add up to 100.
  text("T乙弟子概率").set("获得乙级弟子的概率{}%", 100 - 甲级概率);
}
