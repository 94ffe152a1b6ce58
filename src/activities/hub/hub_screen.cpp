#include "activities/hub/hub_screen.h"

#include <algorithm>
#include <array>

#include "activities/activity_registry.h"
#include "core/net/gateway.h"
#include "core/ui/atlas.h"
#include "monetisation/notices/announcements_screen.h"
#include "shell/home/home_screen.h"

namespace {

// clang-format off
constexpr std::array 开关按钮{
    "参拜", "吃鸡", "掌门诀", "香香商店", "练功", "钱庄", "闭关", "龙脉", "", "",                          // 0
    "财神到", "", "行舟", "指点", "升级奖励", "侠客行", "高人传授", "侠义商店", "赞助返利", "神秘兑换",    // 10
    "开区冲关",                                                                                            // 20
};

// By info number.
constexpr std::array 直达按钮{
    "参拜", "棋局", "郡主出游", "累计消费", "吃鸡", "行舟", "练功", "侠义商店", "消费排行", "累计赞助",                // 0
    "充值商店", "许愿台", "真气交换", "跨服血战", "公主商店", "女娲补天", "蝶谷医圣", "单笔赞助", "狂欢活动", "闭关",  // 10
    "开区冲关",                                                                                                        // 20
};
// clang-format on

using enum 活动工具C::活动类型;
constexpr std::pair<活动工具C::活动类型, const char*> 活动按钮[] = {
    {下棋, "棋局"},         {累计消费, "累计消费"}, {郡主出游, "郡主出游"}, {消费排行, "消费排行"},
    {累计赞助, "累计赞助"}, {充值商店, "充值商店"}, {许愿寻仙台, "许愿台"}, {真气交换, "真气交换"},
    {跨服血战, "跨服血战"}, {公主商店, "公主商店"}, {助力女娲, "女娲补天"}, {蝶谷医圣, "蝶谷医圣"},
    {单笔赞助, "单笔赞助"}, {狂欢活动, "狂欢活动"},
};

// These are shown only while they are open; the other tabs go by the sect's level.
constexpr std::array 限时按钮{"财神到",   "侠客行",   "累计消费", "郡主出游", "赞助返利", "神秘兑换",
                              "消费排行", "累计赞助", "充值商店", "许愿台",   "跨服血战", "公主商店",
                              "女娲补天", "蝶谷医圣", "单笔赞助", "狂欢活动", "开区冲关"};
constexpr std::array 赞助按钮{"累计赞助", "充值商店", "公主商店", "单笔赞助", "狂欢活动"};

std::string 通过id获取奇遇按钮name(int id) { return id < engine::count(开关按钮) ? 开关按钮.at(id) : ""; }

}  // namespace

bool 奇遇状态::有红点() { return 参拜红点 == 1 || 寻宝红点 == 1 || 仙岛红点 == 1 || 吃葡萄红点 == 1 || 闭关红点 == 1; }

void 奇遇状态::熄灭红点(int& 红点) {
  红点 = 0;
  if (奇遇C::instance) 奇遇C::instance->刷新红点();
}

void 奇遇C::created() {
  UI基类::created();
  instance = this;
  // A feature that covers the tabs closes itself; the hub then shows again what it showed before.
  observe(*this, "刷新页面", [this] { after(0s, [this] { 回到上一页(); }); });
}

void 奇遇C::初始化(int ID) {
  if (ID < 0 || ID >= engine::count(直达按钮)) return;
  after(0.2s, [this, ID] {
    // The player may have left in the meantime, and a feature without the tabs above it would be stranded.
    if (node().shown()) 选中按钮tab(直达按钮.at(ID), true);
  });
}

void 奇遇C::数据填充() {
  // Shown afresh, after its pages were put away with it: whatever opens now has no page before it.
  当前页面.clear();
  上一页面.clear();
  开放奇遇id.clear();
  向服务器读取奇遇开关();
  向服务器读取奇遇红点();
  添加活动按钮();
  显示开放按钮();
  执行填充();

  const bool 赞助开放 = 公告C::根据时间判断赞助开放状态();
  button("月卡").show(赞助开放);
  控制充值商店开关(赞助开放);
}

void 奇遇C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  if (奇遇资源加载中) toast("训练师,点太快会伤及屏幕哦");
  else if (btn.parent() == panel("奇遇按钮父物体")) 选中按钮tab(btn.name(), false);
}

void 奇遇C::向服务器读取奇遇开关() { 奇遇开关返回处理(服务器请求C::提交byte(Frame(230).u8(0))); }

void 奇遇C::奇遇开关返回处理(Reply reply) {
  if (!回复成功(reply)) return;
  const auto 开关 = reply.list(reply.i16(), &Reply::u8);
  reply.u8();  // The server's own sponsorship switch. The gate decides instead.
  for (const int id : 开关) 开放奇遇id.insert(通过id获取奇遇按钮name(id));
}

void 奇遇C::向服务器读取奇遇红点() { 奇遇红点返回处理(服务器请求C::提交byte(Frame(103, 71))); }

void 奇遇C::奇遇红点返回处理(Reply reply) {
  if (!回复成功(reply)) return;
  std::tie(参拜红点, 寻宝红点, 仙岛红点, 吃葡萄红点, 闭关红点) =
      std::tuple{reply.u8(), reply.u8(), reply.u8(), reply.u8(), reply.u8()};
  刷新红点();
}

void 奇遇C::刷新红点() {
  panel("参拜红点").show(参拜红点 == 1);
  panel("行舟红点").show(寻宝红点 == 1);
  panel("仙岛红点").show(仙岛红点 == 1);
  panel("吃鸡红点").show(吃葡萄红点 == 1);
  panel("闭关红点").show(闭关红点 == 1);
  主页面C::instance->刷新奇遇红点();
}

void 奇遇C::添加活动按钮() {
  for (const auto& 活动 : 活动工具C::活动配置list) {
    for (const auto& [类型, 按钮] : 活动按钮) {
      if (类型 == 活动工具C::活动元数据表.at(活动.活动id).活动类型) 开放奇遇id.insert(按钮);
    }
  }
}

void 奇遇C::显示开放按钮() const {
  button("升级奖励").hide();
  for (const auto* 按钮 : 限时按钮) button(按钮).show(开放奇遇id.contains(按钮));

  // These stay a day longer, for their results.
  if (活动工具C::昨天是否有消费排行活动) button("消费排行").show();
  if (活动工具C::昨天是否有跨服血战活动) button("跨服血战").show();
  if (活动工具C::昨天是否有狂欢活动) button("狂欢活动").show();
}

void 奇遇C::控制充值商店开关(bool 开关) const {
  for (const auto* 按钮 : 赞助按钮) {
    if (!开关 || 开放奇遇id.contains(按钮)) button(按钮).show(开关);
  }
}

void 奇遇C::选中按钮tab(const std::string& 按钮, bool 打开页面) {
  const auto tab = button(按钮);
  if (打开页面 && tab.shown()) 滚动到(tab);
  // The base has opened a feature button's screen already.
  if (打开页面 || tab.tag() != "UI二级功能按钮") UIManager::instance->OpenUI_不关闭奇遇(按钮);

  // A feature that has no screen yet only says so, and the page beneath keeps its tab lit.
  if (!UIManager::instance->页面显示中(按钮)) return;
  if (上次选中) 上次选中.set(图集C::获取tab页选中图(0));
  上次选中 = tab.image();
  上次选中.set(图集C::获取tab页选中图(1));
  if (按钮 != 当前页面) 上一页面 = std::exchange(当前页面, 按钮);
}

void 奇遇C::回到上一页() {
  if (!node().shown() || 当前页面.empty() || UIManager::instance->页面显示中(当前页面)) return;
  // One that came in by its own number had nothing before it: the hub then stands where it opens.
  const auto 上一个 = 上一页面.empty() || 上一页面 == 当前页面 ? std::string(直达按钮.at(0)) : 上一页面;
  上一页面.clear();
  选中按钮tab(上一个, true);
}

void 奇遇C::滚动到(const Button& tab) const {
  auto tabs = tab.parent().children();
  std::erase_if(tabs, [](const Node& one) { return !one.shown(); });
  const auto 位置 = std::ranges::find(tabs, tab) - tabs.begin();
  tab.parent().scrollView().setFraction(static_cast<float>(位置) / static_cast<float>(tabs.size() - 1));
}
