/*
 * Runs the map of chapters, the first-clear rewards and the way into 澜墟. 数据填充 requests progress
 * and rewards before it draws, because what is visible, where the map scrolls and which red dots
 * show all depend on them. 大副本进度 is the last cleared chapter, so the next one is the frontier;
 * chapters count from 1, but the rows of 各章 from 0. 解锁了新的副本 waits until 展示新解锁的副本 is called, which
 * returns to the map and plays the unlocking.
 */
#include "campaign/main/campaign_screen.h"

#include <algorithm>

#include "campaign/main/first_clear_store.h"
#include "campaign/main/monster_table.h"
#include "campaign/main/unlock_animation.h"
#include "core/ui/quality_icon.h"
#include "core/util/scene_tools.h"
#include "data/game_config.h"
#include "engine/markup.h"
#include "monetisation/events/race/race_screen.h"
#include "shell/home/home_screen.h"
#include "shell/tutorial/guidance.h"

using namespace 主线副本Config;
using namespace 主线副本Data;

namespace {

constexpr int 精英副本所需章数 = 5;

const std::string& 副本名字(int 副本ID) { return 江湖配置.at(副本ID).名字; }

void 填充副本(const Node& 节点, int 副本ID) {
  const auto& 信息 = 大副本信息Dic[副本ID];
  节点.text("地图名字").set(副本名字(副本ID));
  节点.child("守山灵兽").get<通用品质图显示>().初始化(通用品质图显示::弟子, 副本怪物配置表.at(副本ID).BossID);
  节点.child("红点").show(信息.是否有未领取宝箱);
  // The average over the chapter's stages: 30 stars in 10 stages select look 3.
  节点.child("大关卡星").setLook("lit", 信息.副本总得星 / 江湖配置.at(副本ID).关卡数());
  节点.child("当前进度").show(副本ID == 大副本进度 + 1);
}

// A chapter's peak, the one part of its place that game code sees.
Node 峰(const Node& 章) { return 章.child(0); }

void 显示章(const Node& 章, int 副本ID) {
  const auto 节点 = 峰(章);
  节点.show(副本ID <= 大副本进度 + 1);
  // Chapters beyond the frontier stay hidden and are not filled in.
  if (节点.shown()) 填充副本(节点, 副本ID);
}

void 填充首通(const Node& 行, const 区服首通Data::首通奖励展示Data& 首通) {
  行.text("通关名").set("本服已有训练师通关[{}]", 副本名字(首通.关卡ID));
  // A player chose this name, so it is set as literal text and not read as markup.
  行.text("首位通关者").set(engine::literal(首通.首通玩家名字));
  行.descendant("首位达成").show(首通.已达成());

  // A chapter may have no configured reward, and at() below would throw without this test.
  const bool 有奖励 = 区服首通奖励配置.contains(首通.关卡ID);
  行.image("道具图").show(有奖励);
  if (有奖励) {
    const auto& 奖励 = 区服首通奖励配置.at(首通.关卡ID).at(0);
    行.image("道具图").set(GameConfig::get道具图(奖励.奖励id));
    行.text("数量").set(奖励.奖励num);
  }

  const auto 按钮 = 行.button("领取按钮");
  按钮.setLook("plain", !首通.可领取());
  按钮.setLabel(首通.领取情况 ? "已领取" : "领取");
  // The name carries the chapter's ID to 点击领取区服首通奖励. It is set last, as the button is looked up by
  // its original name.
  按钮.setName(std::to_string(首通.关卡ID));
}

void 进入时推进引导() {
  Guidance::到达步骤(4);
  Guidance::到达步骤(19);
  // A copy, so that at 36 the guide is still closed below, whatever the skip does to the stored
  // progress.
  const int 进度 = Guidance::引导进度;
  if (进度 == 36) Guidance::跳过新手引导();
  if (进度 == 28 || 进度 == 36 || 进度 == 41) Guidance::关闭引导();
}

}  // namespace

void 主线副本C::created() {
  UI基类::created();
  instance = this;
  operation("选择副本", [this](int 副本ID) { 选择副本(副本ID); });
  operation("点击领取区服首通奖励", [this] { 点击领取区服首通奖励(); });
  const auto 地图 = panel("副本地图");
  各章.准备(地图.scrollView(), 地图.descendant("章"), [](const Node& 章, int i) {
    章.setLook("chapter", i);
    // Row 0 holds chapter 1. The peak is named after the chapter's number, not the row's.
    峰(章).setName(std::to_string(i + 1));
    显示章(章, i + 1);
    章.show();
  });
  章数 = 地图.setting<int>("chapters");
}

void 主线副本C::数据填充() {
  // Comes first, so that a chapter opened later is not shown from an earlier day's data.
  丢弃隔日的副本信息();
  读取副本大进度接口();
  区服首通Data::获取首通奖励列表接口();
  初始化大关卡选择();
  滚动到最新副本();
  进入时推进引导();
  button("开区冲关").show(有开区冲关活动);
  刷新开区冲关红点();
  判断是否开启特殊剧情();
  // Once unlocked, 澜墟 opens from here, and it takes longer to build than any other screen: it is built while this one
  // is looked at.
  if (大副本进度 >= 精英副本所需章数) UIManager::instance->提前构建页面("澜墟");
}

void 主线副本C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "退出关卡选择") 初始化大关卡选择();
  else if (name == "关闭关卡详情") panel("关卡详情面板").hide();
  else if (name == "十连闯按钮") 十连闯江湖方法();
  else if (name == "关闭增加关卡次数") panel("增加关卡挑战次数").hide();
  else if (name == "确认增加挑战次数") 确认增加挑战上限次数();
  else if (name == "星星宝箱1") 领取副本宝箱奖励(0);
  else if (name == "星星宝箱2") 领取副本宝箱奖励(1);
  else if (name == "星星宝箱3") 领取副本宝箱奖励(2);
  else if (name == "精英副本按钮") 打开精英副本();
  else if (name == "通关奖励按钮") 初始化首通奖励列表();
  else if (name == "退出通关奖励") 退出通关奖励();
}

void 主线副本C::初始化大关卡选择() {
  收起面板("关卡选择板");
  各章.每行([](const Node& 章, int i) { 显示章(章, i + 1); });
  通关奖励红点控制();
}

void 主线副本C::滚动到最新副本() {
  const int 上方保留 = 3;  // Cleared chapters that stay in view above the frontier.
  // At progress 7 this scrolls to row 4, leaving chapters 5, 6 and 7 above the frontier, chapter
  // 8. Early on it stops at row 0. std::clamp needs 章数 to be at least 1.
  各章.滚动到(std::clamp(大副本进度 - 上方保留, 0, 章数 - 1));
  各章.设数量(章数);
}

void 主线副本C::选择副本(int 副本ID) {
  // A chapter already held is not requested again. When the request fails, 当前所在副本ID stays as it
  // was, so 当前副本信息 is not pointed at an entry that was never loaded.
  if (!副本信息Dic.contains(副本ID) && !读取副本关卡信息接口(副本ID)) return;
  当前所在副本ID = 副本ID;
  初始化副本关卡();
  Guidance::到达步骤(5);
  Guidance::到达步骤(20);
}

void 主线副本C::展示新解锁的副本() {
  if (解锁了新的副本) instance->解锁副本动画展示();
}

void 主线副本C::解锁副本动画展示() {
  // Cleared at once, so that the next screen to close does not play the unlocking again.
  解锁了新的副本 = false;
  初始化大关卡选择();
  滚动到最新副本();
  刷新开区冲关红点();
  // Rows count from 0, so row 大副本进度 is the newly opened chapter: at progress 4 it is row 4,
  // chapter 5.
  解锁动画(峰(各章.行(大副本进度)), [this] {
    toast("恭喜通关[{}],新的关卡[{}]可以前往了", 副本名字(大副本进度), 副本名字(大副本进度 + 1));
    判断是否开启特殊剧情();
  });
}

void 主线副本C::判断是否开启特殊剧情() {
  if (大副本进度 > 1 && 第二章结束剧情触发 == 0) UIManager::instance->OpenUI_不关闭其他UI("特殊剧情面板");
}

void 主线副本C::打开精英副本() {
  if (大副本进度 < 精英副本所需章数) toast("通关{}后解锁", 副本名字(精英副本所需章数));
  else UIManager::instance->OpenUI("澜墟");
}

void 主线副本C::刷新开区冲关红点() {
  if (有开区冲关活动) button("开区冲关").child("红点").show(开区冲关C::是否有未领取的奖励());
}

void 主线副本C::通关奖励红点控制() {
  using namespace 区服首通Data;
  button("通关奖励按钮").child("红点").show(std::ranges::any_of(首通奖励展示List, &首通奖励展示Data::可领取));
}

void 主线副本C::初始化首通奖励列表() {
  panel("通关奖励面板").show();
  panel("暂无通关奖励").show(区服首通Data::首通奖励展示List.empty());
  const auto 列表 = panel("区服首通列表");
  UITool::清空子物体(列表);
  for (const auto& 首通 : 区服首通Data::首通奖励展示List) {
    const auto 行 = panel("区服首通预制体").clone(列表);
    填充首通(行, 首通);
    行.show();
  }
}

void 主线副本C::点击领取区服首通奖励() {
  // The list is rebuilt only after a successful claim, which renews the button's label and look.
  if (区服首通Data::领取区服首通奖励(engine::parseInt(Button::lastPressed().name()))) 初始化首通奖励列表();
}

void 主线副本C::退出通关奖励() {
  panel("通关奖励面板").hide();
  // Claims made in the panel can change which dots are due, so both this screen's and the home
  // page's are refreshed on leaving.
  通关奖励红点控制();
  主页面C::instance->刷新界面红点(true);
}
