#include "shell/home/home_screen.h"

#include <array>

#include "activities/activity_registry.h"
#include "activities/sign_in/sign_in_store.h"
#include "battle/lineup/lineup_store.h"
#include "battle/replay/battle_reply.h"
#include "core/account.h"
#include "core/net/gateway.h"
#include "core/ui/atlas.h"
#include "core/ui/sound.h"
#include "core/ui/source_registry.h"
#include "core/ui/ui_manager.h"
#include "core/util/math_tools.h"
#include "data/game_config.h"
#include "disciples/disciple_store.h"
#include "engine/log.h"
#include "engine/markup.h"
#include "engine/scene.h"
#include "equipment/arts/art_store.h"
#include "firstgen/equipment/equipment_manager.h"
#include "monetisation/cards/card_store.h"
#include "monetisation/notices/announcements_screen.h"
#include "monetisation/offers/awakening_offer.h"
#include "shell/bag/bag_store.h"
#include "shell/home/gift_code.h"
#include "shell/home/scenery.h"
#include "shell/login/login_screen.h"
#include "shell/player/resources.h"
#include "shell/tutorial/guidance.h"

namespace {

constexpr int 显示位数量 = 6;
constexpr int 最多星数 = 6;

constexpr auto 跑马灯读取间隔 = 120s;
constexpr float 跑马灯速度 = 230;
constexpr float 跑马灯边界 = 1300;

constexpr std::int64_t 觉醒特惠持续时间 = 12 * 3600;

// By 资源管理器::天气: clear, snow and rain by day, then by night.
constexpr std::array 天气名字{"zhouqing", "zhouxue", "zhouyu", "yeqing", "yexue", "yeyu"};

// Only what is built can be shown, so a part that a template defers is left waiting.
void 隐藏登录背景(const engine::Node& 节点) {
  for (const auto& 物体 : 节点.childrenBuiltSoFar()) {
    if (物体.name() == "登录背景" && 物体.active()) 物体.hide();
    隐藏登录背景(物体);
  }
}

bool 正在下雨() { return 资源管理器::天气 == 2 || 资源管理器::天气 == 5; }

engine::Picture 天气图() {
  if (资源管理器::天气 >= engine::count(天气名字)) return {};
  return {fmt::format("pic/Tianqi/{}", 天气名字.at(资源管理器::天气))};
}

void 填充显示位(const engine::Node& 显示位, int id) {
  const auto& 弟子 = 新弟子数据C::已拥有弟子(id);
  const auto& 元数据 = GameConfig::get弟子元Data(id);
  显示位.image("头像底").set(图集C::品质框图.at(弟子.品质()));
  显示位.image("头像").set(GameConfig::get弟子图(id));

  显示位.text("名字").set(弟子.弟子名字());
  显示位.child("名字底1").setSize({70.f * engine::characters(元数据.名字).size(), 62});

  显示位.image("经验条").setFill(弟子.弟子经验值 / 弟子.max经验());
  显示位.text("弟子经验值").set(弟子.弟子经验值);
  显示位.text("max经验").set(engine::toLong(弟子.max经验()));
  显示位.text("弟子等级").set(弟子.弟子等级);

  const auto 星父物体 = 显示位.descendant("星父物体");
  for (int k = 0; k < 最多星数; ++k) 星父物体.child(k).child(0).show(k < 弟子.突破数);
}

// For developers: no control is bound to it.
void 开启测试战斗() {
  auto reply = 服务器请求C::提交byte(Frame(102, 27).u8(0));
  解析返回字节工具::战斗返回处理(reply);
  战斗结算管理器C::战斗类型 = 战斗结算管理器C::回放;
  战斗结算管理器C::设置跳过按钮开关(false);
}

// For developers: no control is bound to it. The older stores are filled on the device alone.
void 点击() {
  武功数据C::add武功(1001);
  武功数据C::add武功(1102);
  for (const int id : {1020000, 1030000, 1040000, 1020001, 1030001, 1040001}) 装备管理器::add装备(id);
  武功数据C::add武功(1101);
  for (const int id : {1020002, 1030002, 1040002, 1020003, 1030003, 1040003}) 装备管理器::add装备(id);
  装备管理器::add装备碎片(1020004, 90);
  装备管理器::add装备碎片(1030004, 60);
  装备管理器::add装备碎片(1040004, 10);
}

}  // namespace

std::string 银两简写(std::int64_t 银两) {
  if (银两 >= 100'000'000) return fmt::format("{}亿", 银两 / 100'000'000);
  if (银两 >= 1'000'000) return fmt::format("{}万", 银两 / 10'000);
  return std::to_string(银两);
}

void 主页面C::created() {
  UI基类::created();
  instance = this;
  绑定操作();
  音乐音效管理器::播放音乐(音乐音效管理器::主页音乐);
}

void 主页面C::绑定操作() {
  operation("打开设置页面", [] { UIManager::instance->OpenUI_不关闭其他UI("设置"); });
  operation("打开邮箱页面", [] { UIManager::instance->OpenUI_不关闭其他UI("赞助"); });
  operation("打开基金页面", [] { UIManager::instance->OpenUI_不关闭其他UI("基金"); });
  operation("打开觉醒特惠", [] { UIManager::instance->OpenUI("觉醒特惠"); });
  operation("打开登录领奖活动", [] { UIManager::instance->OpenUI("登录领奖活动"); });
  operation("开启测试战斗", 开启测试战斗);
  operation("点击", 点击);
  // The beast's panel is built the first time one is tapped.
  operation("打开弟子属性面板", [this](int 位) { panel("弟子属性面板").call("打开弟子属性面板", 位); });
  operation("打开cdk页面", [this] { panel("兑换码页面").show(); });
  operation("关闭兑换页面", [this] { panel("兑换码页面").hide(); });
  operation("点击兑换按钮", [this] { 兑换礼包码(input("Input兑换码").get()); });
}

// Unlike other screens, the page is filled only through 初始化.
void 主页面C::enabled() { 隐藏登录背景(engine::scene::root()); }

void 主页面C::初始化(int ID) {
  新号 = ID;
  数据填充();
}

void 主页面C::数据填充() {
  if (新号 != 1) return 刷新界面红点(true);

  登录注册C::instance->关闭页面();
  panel("日常").show(有日常入口());
  起名后读取();
  刷新主页面();
  执行填充();
}

// The loader stopped early for a sect without a name. Each read reports its own failure, and one that comes back cut
// short costs that read alone: the new sect's page, and the end of the story that opened it, must not wait on it.
void 主页面C::起名后读取() {
  engine::guarded("资源", [] { 资源管理器::向服务器读取资源信息(); });
  engine::guarded("背包", [] { 背包config::向服务器读取背包道具列表(); });
  engine::guarded("签到", [] { 签到数据::拉取签到服务器数据(); });
  engine::guarded("月卡", [] { 月卡数据::向服务器读取资源(); });
  engine::guarded("登录后列表", [] { GameMainData::登录后加载的数据(); });
}

void 主页面C::资源读取完成初始化页面() {
  刷新主页面();
  if (资源管理器::门派名字.empty()) return UIManager::instance->OpenUI("开场剧情");

  登录注册C::instance->关闭页面();
  执行填充();
  panel("日常").show(有日常入口());
  // A list that comes back cut short costs the day's activities alone, not the lineup and what pops up.
  engine::guarded("今日活动", [] { 活动工具C::读取今日活动列表(); });
  if (Guidance::引导进度 != 0) UIManager::instance->OpenUI("公告");
  UIManager::instance->OpenUI_不关闭其他UI("登录翻牌");  // The announcements wait beneath.
  初始化主页阵容();
  刷新页面充值开放();
  刷新基金红点();
}

bool 主页面C::有日常入口() { return button("每日任务").shown() || button("签到").shown(); }

void 主页面C::初始主页面按钮显示() {
  执行填充();
  if (有日常入口()) panel("日常").show();
}

void 主页面C::刷新主页面() {
  using namespace 资源管理器;
  text("门派名字").set(engine::literal(门派名字));
  text("门派等级").set(等级);
  text("vip").set(GameConfig::送审包 ? "" : fmt::format("V{}", Vip等级));
  text("称号").set(GameConfig::通过vip等级获取称号(Vip等级));

  text("元宝num").set(元宝);
  text("金锭num").set(金叶子);
  text("银两num").set(银两简写(银两));

  const auto 填充存量 = [this](const std::string& 名字, int 现有, int 上限) {
    text("now" + 名字).set(现有);
    text("max" + 名字).set(上限);
    image(名字 + "条").setFill(上限 > 0 ? static_cast<float>(现有) / 上限 : 0);
  };
  填充存量("体力", 体力, 体力Max);
  填充存量("元气", 元气, 元气Max);
  填充存量("精力", 精力, 精力Max);

  当前门派经验Max = 门派升级经验();
  text("now门派经验").set("{}", 当前门派经验);
  text("max门派经验").set("{}", 当前门派经验Max);
  image("经验条").setFill(当前门派经验Max > 0 ? 当前门派经验 / 当前门派经验Max : 0);

  image("tianqi_image").set(天气图());
}

void 主页面C::初始化主页阵容() {
  panel("景色").get<主页景色>().切到牧场();
  for (int i = 0; i < 显示位数量; ++i) {
    const int id = 阵容数据::阵容ID数组.at(i);
    const auto 显示位 = button(fmt::format("首页显示位{}", i));
    显示位.show(id >= 1);
    // A beast whose numbers could not be read leaves its own slot empty, until the next home press, and no other.
    if (id >= 1 && !engine::guarded("首页显示位", [&] { 填充显示位(显示位, id); })) 显示位.hide();
  }
  刷新背包红点();
}

void 主页面C::刷新页面充值开放() { button("邮箱").show(公告C::根据时间判断赞助开放状态()); }

// The rain is built the first time it falls.
void 主页面C::开启下雨特效() {
  const bool 下雨 = 正在下雨() && 当前角色().天气特效开关 == 1;
  下雨 ? panel("下雨特效").show() : 收起面板("下雨特效");
}

void 主页面C::关闭下雨特效() { 收起面板("下雨特效"); }

void 主页面C::fixedStep() {
  if (读取跑马灯倒计时 > 0s) {
    读取跑马灯倒计时 -= engine::time::fixedStep;
  } else {
    读取跑马灯倒计时 = 跑马灯读取间隔;  // First, so that a faulty reply is not asked for again at every step.
    跑马灯_.查询跑马灯接口();
  }
  if (资源管理器::觉醒特惠出现情况 == 1) 觉醒特惠倒计时();
}

void 主页面C::frame() { 跑马灯运行(); }

// The marquee keeps its time under a page or a battle, so that the news heard meanwhile goes by in turn and is not
// kept waiting; only the text in sight is moved and written.
void 主页面C::跑马灯运行() {
  const auto 文字 = text("T跑马灯");
  if (!curX) curX = 文字.position().x;
  if (*curX >= -跑马灯边界) {
    *curX -= 跑马灯速度 * static_cast<float>(engine::time::delta().count());
  } else {
    if (auto 内容 = 跑马灯_.下一条()) 待写跑马灯 = std::move(*内容);
    curX = 跑马灯边界;
  }
  if (文字.covered()) return;
  if (待写跑马灯) 文字.set(*std::exchange(待写跑马灯, std::nullopt));
  文字.setPosition({*curX, 文字.position().y});
}

// Without a start ever received the offer's read failed, not the offer: nothing is counted, and nothing ended.
void 主页面C::觉醒特惠倒计时() {
  if (觉醒特惠D::觉醒特惠开始时间戳 == 0) return;
  const auto 剩余 = 觉醒特惠持续时间 - (QRTM::数学工具::获取系统时间戳() - 觉醒特惠D::觉醒特惠开始时间戳);
  button("觉醒特惠").show(剩余 > 0);
  if (剩余 > 0) text("T觉醒特惠倒计时").set("{}:{}:{}", 剩余 / 3600, 剩余 % 3600 / 60, 剩余 % 60);
  else 资源管理器::觉醒特惠出现情况 = 2;
}
