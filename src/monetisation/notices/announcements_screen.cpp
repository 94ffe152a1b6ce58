/*
 * Fills the announcement pages of the four events and takes the player to the places they speak
 * of. Each opening starts the count 已填页数 at zero; every event added takes the next existing page
 * or clones one, and pages beyond the count are destroyed. The Go buttons and the numbered
 * activities both leave through 前往, which checks that the place is open before it closes the
 * announcements.
 */
#include "monetisation/notices/announcements_screen.h"

#include <map>

#include "activities/activity_registry.h"
#include "core/util/math_tools.h"
#include "engine/markup.h"

using namespace std::chrono_literals;

namespace {

// Makes room for the description, by an estimate of its lines. The rest of the page is laid out around it.
void 调整页高(const Node& 页) {
  constexpr int 行高 = 50;
  constexpr int 标记字数 = 50;
  const auto 正文 = 页.text("活动文本");
  const auto 文本 = 正文.get();
  // Markup takes no room on the page, so a text that mentions color is counted 50 characters
  // shorter, as a flat estimate.
  const int 字数 = engine::count(engine::characters(文本)) - (文本.find("color") == std::string::npos ? 0 : 标记字数);
  const int 每行字数 = engine::divide(engine::toInt(正文.size().x), 页.setting<int>("fontSize"));
  // With 110 characters and 20 to a line, the whole division gives 5, and the spare 1.5 makes 6.5
  // lines, or 325 high. A line count of 0 per row skips the division and leaves the spare alone.
  const float 行数 = (每行字数 > 0 ? 字数 / 每行字数 : 0) + 1.5f;
  正文.setSize({正文.size().x, 行数 * 行高});
}

}  // namespace

std::string 公告C::DateTime转换(engine::DateTime 时间) {
  return fmt::format("{:04}年{:02}月{:02}日{:02}:{:02}:{:02}", 时间.year(), 时间.month(), 时间.day(), 时间.hour(),
                     时间.minute(), 时间.second());
}

// Works back from today to the first day. For a 7-day event on its day 2, with today the 10th, it
// runs from the 8th at 00:00:00 to the 14th at 23:59:59.
std::string 公告C::活动时间(int 天数, int 第几天) {
  const auto 开始 = QRTM::数学工具::获取当前DateTime().date() - std::chrono::days(第几天);
  return DateTime转换(开始) + "--" + DateTime转换(开始 + std::chrono::days(天数) - 1s);
}

void 公告C::created() {
  UI基类::created();
  operation("前往活动页面方法", [this](int 活动序号) { 前往活动页面方法(活动序号); });
}

// The pages of the last opening are filled again rather than made anew: a page is a template's worth of objects,
// and the announcements are opened at every login.
void 公告C::数据填充() {
  // Must be reset before the first page is added, as it decides which existing page is filled
  // next.
  已填页数 = 0;
  初始化灵兽秘境活动公告();
  初始化皇宫活动公告();
  初始化礼包活动公告();
  初始化仙法盒子活动公告();
  const auto 页 = panel("活动父物体").children();
  // Whatever lies beyond the pages just filled is left from before and would show old text.
  for (int 多余 = 已填页数; 多余 < engine::count(页); ++多余) 页.at(多余).destroy();
  node().descendant("活动列表").scrollView().setOffset(0);
}

void 公告C::初始化活动公告() {
  // The last day starts at 0, which no date has, so the first call always reads the events.
  if (const int 今日 = engine::calendar::now().day(); 今日 != 上次读取活动公告日) {
    活动工具C::读取今日活动列表();
    上次读取活动公告日 = 今日;
  }
  // Does not reset the page count, so this page goes after those already filled.
  初始化灵兽秘境活动公告();
}

void 公告C::初始化灵兽秘境活动公告() {
  using namespace 活动工具C;
  // The figures after the description are the event's length in days and its current day, from
  // which the shown period is worked out.
  添加活动页({"灵兽秘境", std::string(抽卡活动标题), 获取抽卡活动描述(), 15, 抽卡活动第几天, {"酒楼", "1"}});
}

void 公告C::初始化皇宫活动公告() {
  using namespace 活动工具C;
  添加活动页({"藏宝神龛", std::string(皇宫活动标题), std::string(皇宫活动通用描述), 15, 皇宫活动第几天, {"奇遇", "1"}});
}

void 公告C::初始化礼包活动公告() {
  using namespace 活动工具C;
  添加活动页({"礼包", 获取礼包活动标题(), 获取礼包活动描述(), 7, 礼包活动第几天, {"商贾", "1"}});
}

void 公告C::初始化仙法盒子活动公告() {
  using namespace 活动工具C;
  添加活动页({"仙法盒子", std::string(仙法盒子活动标题), 获取仙法盒子活动描述(), 7, 仙法活动第几天, {"商贾", "1"}});
}

void 公告C::添加活动页(const 活动页& 活动) {
  const auto 已有 = panel("活动父物体").children();
  // The count is also the index of the next free page; only when the existing ones are used up is
  // the template cloned.
  const auto 页 = 已填页数 < engine::count(已有) ? 已有.at(已填页数) : panel("活动预制体").clone(panel("活动父物体"));
  ++已填页数;
  页.image("活动徽记").set(engine::Picture{"pic/公告/" + 活动.徽记});
  页.text("活动标题").set(活动.标题);
  页.text("活动时间").set(活动时间(活动.天数, 活动.第几天));
  页.text("活动文本").set("活动详情:" + 活动.描述);
  // Has to follow the setting of the text, which it measures.
  调整页高(页);
  页.show();
  // The destination is captured by value, because the event passed in is gone by the time the
  // button is pressed.
  页.button("Go").setOnClick([this, 目标 = 活动.前往] { 前往(目标); });
}

// Below the place's opening level the announcements stay, and say at which level it opens.
void 公告C::前往(const 去处& 目标) {
  if (!已开放(目标.模块)) return;
  if (目标.info.empty()) UIManager::instance->OpenUI(目标.模块);
  else UIManager::instance->OpenUI(目标.模块, 目标.info);
  关闭页面();
}

void 公告C::前往活动页面方法(int 活动序号) {
  // clang-format off
  static const std::map<int, 去处> 活动去处{
      {100, {"酒楼", "1"}},    {200, {"奇遇", "1"}},    {300, {"奇遇", "2"}},    {400, {"奇遇", "3"}},
      {500, {"商贾", "1"}},    {600, {"奇遇", "4"}},    {800, {"名山"}},         {900, {"血战"}},
      {1000, {"论剑"}},        {1100, {"商贾"}},        {1200, {"登录领奖活动"}}, {1300, {"奇遇", "8"}},
      {1400, {"奇遇", "9"}},   {1500, {"商贾"}},        {1600, {"奇遇", "10"}},  {1700, {"奇遇", "11"}},
      {1800, {"奇遇", "12"}},  {1900, {"奇遇", "13"}},  {2000, {"奇遇", "14"}},  {2100, {"奇遇", "15"}},
      {2200, {"奇遇", "16"}},  {2300, {"奇遇", "17"}},  {2400, {"奇遇", "18"}},
  };
  // clang-format on
  if (活动序号 == 10) {
    // This and the 700 branch return without closing the announcements, and neither looks at the
    // activity list.
    if (已开放("联盟")) UIManager::instance->OpenUI("联盟");
    return;
  }
  if (活动序号 == 700) {
    if (已开放("奇遇")) UIManager::instance->OpenUI("奇遇", "7");
    return;
  }

  // The number is a place in the list; the id found there picks the destination, so id 1600 leads
  // to 奇遇 with 10. An id without a destination only closes the page.
  const auto 目标 = 活动去处.find(活动工具C::活动配置list.at(活动序号).活动id);
  if (目标 == 活动去处.end()) 关闭页面();
  else 前往(目标->second);
}
