/*
 * Runs the search screen from one click handler and one per-frame countdown, over state that lives
 * in 寻访管理器. A click on a search button runs the free or the paid search, shows what was found
 * through the ids in 弟子管理器, and then refreshes that page. The refresh copies a running countdown
 * into the page's timer, which frame() counts down and turns into text. Prize pages and their
 * grade tabs are driven by tables of widget names, so a new tab needs an entry in both tables. The
 * activity passes from a countdown to its portraits and then to hiding them, also in frame().
 */
#include "firstgen/search/search_screen.h"

#include <array>

#include <fmt/core.h>

#include "core/util/notifications.h"
#include "core/util/time_tools.h"
#include "engine/log.h"
#include "engine/time.h"
#include "firstgen/search/search.h"
#include "shell/player/resources.h"

namespace {

using 状态 = 寻访管理器::寻侠状态;
using M = 寻访管理器;

// Indexed by the numeric value of 弟子品质: 0 is 甲, 1 is 乙, 2 is 丙. A value outside that range makes
// at() throw.
constexpr std::array 品质名{"甲", "乙", "丙"};
std::string 品质文字(所有弟子魂魄Config::弟子品质 品质) { return 品质名.at(static_cast<int>(品质)); }

// 尾 closes the text, so a caller can leave the percent sign out. With the default, 概率("乙", 30)
// gives "乙级弟子（出现概率：30%）".
std::string 概率(const char* 等级, int 百分比, const char* 尾 = "%）") {
  return fmt::format("{}级弟子（出现概率：{}{}", 等级, 百分比, 尾);
}

// A road's page of the disciples it may bring: its lists, its grade tabs (the first selected at first) and its chance.
struct 奖励页 {
  const char* 面板;
  std::vector<const char*> 列表;
  std::vector<const char*> 标签;
  const char* 概率文字;
};
// 选择奖励页面 picks a page by its position here: 0 市井, 1 林间, 2 巅峰. The first tab of each must be the
// grade whose list is opened there, since a reset marks that tab as selected.
const std::array<奖励页, 3> 奖励页面{{
    {"IMG_奖励乙丙父物体",
     {"VSCR_市井丙弟子列表", "VSCR_市井乙弟子列表"},
     {"BTN_市井乙弟子", "BTN_市井丙弟子"},
     "TEXT_市井弟子概率"},
    {"IMG_奖励甲乙丙父物体",
     {"VSCR_林间甲弟子列表", "VSCR_林间丙弟子列表", "VSCR_林间乙弟子列表"},
     {"BTN_林间甲弟子", "BTN_林间乙弟子", "BTN_林间丙弟子"},
     "TEXT_林间弟子概率"},
    {"IMG_奖励甲乙父物体",
     {"VSCR_巅峰甲弟子列表", "VSCR_巅峰乙弟子列表"},
     {"BTN_巅峰甲弟子", "BTN_巅峰乙弟子"},
     "TEXT_巅峰弟子概率"},
}};

// A grade tab: the list it shows, those it hides, the chance text and its value.
struct 等级页 {
  const char* 按钮;
  const char* 列表;
  std::vector<const char*> 隐藏;
  const char* 概率文字;
  std::string 文字;
};

// Changes the timer in place and returns what is left, which can fall below zero, so callers test
// for <= 0 and not for equality.
float 减去帧(float& timer) {
  timer -= static_cast<float>(engine::time::delta().count());
  return timer;
}

}  // namespace

void 寻访UIBase::初始化() {
  UIBase::初始化();
  observe(*this, "查看弟子信息", [](int id) { engine::log("{}", id); });
  初始化页面();
  刷新市井页面();
  刷新林间页面();
  刷新巅峰页面();
  选择奖励页面("");
}

// Opened while the activity is on, the screen shows its featured disciples at once.
void 寻访UIBase::初始化页面() {
  // An answer of zero or less leaves the field as it stands, so a countdown already held here is
  // not wiped.
  if (const float t = M::刷新活动时间(); t > 0) 活动开始时间 = t;
  if (const float t = M::返回活动结束时间(); t > 0) 活动剩余时间 = t;
  text("TEXT_活动倒计时").show(活动开始时间 > 0);
  if (活动开始时间 <= 0 && 活动剩余时间 > 0) 显示活动头像();
  else if (活动剩余时间 <= 0) {
    button("BTN_林间活动头像").hide();
    button("BTN_巅峰活动头像").hide();
  }
}

// Called when the screen opens during the activity, and from frame() at the moment the start
// countdown runs out.
void 寻访UIBase::显示活动头像() {
  M::林间活动魂魄id();
  M::巅峰活动魂魄id();
  for (const auto* name : {"BTN_林间活动头像", "BTN_巅峰活动头像"}) {
    button(name).show();
    button(name).image().set({});
  }
}

// On a new day it returns before it touches the page, so texts and timer stay as they were.
void 寻访UIBase::刷新市井页面() {
  if (M::判断是否隔天()) return engine::log("重置数据");
  engine::log("没有隔天");
  switch (M::市井寻侠) {
    // Setting the timer is enough: frame() writes the countdown text and shows the price while it
    // is positive.
    case 状态::免费倒计时: TimerShiJing = M::返回市井倒计时时间(); break;
    case 状态::可免费寻侠:
      if (M::市井免费次数 < 1) {
        text("TEXT_市井倒计时").set("今日免费次数已上限");
        text("TEXT_市井元宝数").show();
      } else {
        // The count is what remains, not what was used: 3 shows "今日免费3/5次", and the price is
        // hidden.
        text("TEXT_市井倒计时").set(fmt::format("今日免费{}/5次", M::市井免费次数));
        text("TEXT_市井元宝数").hide();
      }
      break;
    case 状态::当日免费次数已过:
      text("TEXT_市井倒计时").set("今日免费次数已上限");
      text("TEXT_市井元宝数").show();
      break;
  }
}

// Handles two states, a running countdown and a free search; in any other state the texts and the
// timer are left alone.
void 寻访UIBase::刷新林间页面() {
  if (M::林间寻侠 == 状态::免费倒计时) TimerLinJian = M::返回林间倒计时时间();
  else if (M::林间寻侠 == 状态::可免费寻侠) {
    text("TEXT_林间倒计时").set("今日免费一次");
    text("TEXT_林间元宝数").hide();
  }
}

void 寻访UIBase::刷新巅峰页面() {
  engine::log("{}", static_cast<int>(M::巅峰寻侠));
  if (M::巅峰寻侠 == 状态::免费倒计时) TimerDianFeng = M::返回巅峰倒计时时间();
  else if (M::巅峰寻侠 == 状态::可免费寻侠) {
    text("TEXT_巅峰倒计时").set("今日免费一次");
    text("TEXT_巅峰元宝数").hide();
  }
}

void 寻访UIBase::点击按钮(engine::Button btn) {
  const auto name = btn.name();
  // Both ids are cleared before any search, so a paid search refused for lack of 元宝 finds them
  // empty and opens no pop-up with an older result.
  弟子管理器::寻访弟子id.reset();
  弟子管理器::寻访弟子魂魄id.reset();
  // A paid search of the page, or false when the 元宝 do not cover it.
  const auto 付费寻侠 = [&](int 价格, int 银两, void (*寻侠)()) {
    // The price is taken first and a refusal leaves early, so neither the search nor the silver
    // happens unpaid. 本次银两 then keeps its earlier value.
    if (!资源管理器::消耗元宝(价格)) {
      engine::log("元宝不足");
      return false;
    }
    寻侠();
    资源管理器::add银两(银两);
    本次银两 = 银两;
    return true;
  };

  if (name == "BTN_市井寻侠") {
    if (M::市井是否免费寻侠()) {
      M::市井寻侠方法();
      本次银两 = 0;
      // The free search is used up before the test: from 5 it drops to 4 and the countdown starts,
      // from 1 it drops to 0 and the day's free searches are over.
      if (--M::市井免费次数 == 0) M::市井寻侠 = 状态::当日免费次数已过;
      else {
        TimerShiJing = M::市井周期时间;
        M::市井寻侠 = 状态::免费倒计时;
      }
    } else {
      付费寻侠(10, 市井奖励银两, M::市井寻侠方法);
    }
    // Must follow the search, whose result it reads from the ids and then clears.
    寻侠奖励页面更新(name);
    刷新市井页面();
  } else if (name == "BTN_林间寻侠") {
    bool 寻过 = true;
    if (M::林间是否免费寻侠()) {
      M::林间寻侠方法();
      本次银两 = 0;
      M::林间寻侠 = 状态::免费倒计时;
      TimerLinJian = M::林间周期时间;
    } else {
      寻过 = 付费寻侠(100, 林间奖励银两, M::林间寻侠方法);
    }
    // The featured souls come only with a search.
    if (寻过) engine::log("{}", M::当前是否在活动时间(name) ? "活动参加成功" : "活动参加失败");
    寻侠奖励页面更新(name);
    刷新林间页面();
  } else if (name == "BTN_巅峰寻侠") {
    bool 寻过 = true;
    if (M::巅峰是否免费寻侠()) {
      M::巅峰寻侠方法();
      本次银两 = 0;
      // No timer is set here: with this state, 刷新巅峰页面 below fetches it from the manager.
      M::巅峰寻侠 = 状态::免费倒计时;
    } else {
      寻过 = 付费寻侠(300, 巅峰奖励银两, M::巅峰寻侠方法);
    }
    if (寻过) engine::log("{}", M::当前是否在活动时间(name) ? "巅峰活动参加成功" : "巅峰活动参加失败");
    寻侠奖励页面更新(name);
    刷新巅峰页面();
  } else if (name == "BTN_市井寻侠奖励" || name == "BTN_林间寻侠奖励" || name == "BTN_巅峰寻侠奖励") {
    选择奖励页面(name);
  } else if (name == "BTN_林间活动头像" || name == "BTN_巅峰活动头像") {
    button("BTN_活动魂魄父物体关闭").show();
    panel("IMG_活动魂魄详情父物体").show();
    当前活动id = name == "BTN_林间活动头像" ? M::林间活动魂魄id() : M::巅峰活动魂魄id();
    展示活动魂魄信息(当前活动id);
  } else if (name == "BTN_活动魂魄天赋武功") {
    button("BTN_活动武功详情关闭1").show();
    panel("IMG_活动天赋武功父物体").show();
    展示活动魂魄武功();
  } else if (name == "BTN_活动魂魄详情返回" || name == "BTN_活动魂魄详情中关闭" || name == "BTN_活动魂魄父物体关闭") {
    button("BTN_活动魂魄父物体关闭").hide();
    panel("IMG_活动魂魄详情父物体").hide();
  } else if (name == "BTN_活动武功详情关闭1" || name == "BTN_活动武功详情关闭" || name == "BTN_活动武功详情返回") {
    button("BTN_活动武功详情关闭1").hide();
    panel("IMG_活动天赋武功父物体").hide();
  } else if (name == "BTN_奖励甲乙返回") {
    panel("IMG_奖励甲乙父物体").hide();
  } else if (name == "BTN_奖励丙返回") {
    panel("IMG_奖励乙丙父物体").hide();
  } else if (name == "BTN_奖励甲乙丙返回") {
    panel("IMG_奖励甲乙丙父物体").hide();
  } else if (name == "BTN_招募魂魄详情关闭") {
    panel("IMG_寻侠魂魄弹出框").hide();
  } else {
    // Names not handled above end up here; 切换等级 ignores those that are not grade tabs.
    切换等级(name);
  }
  UIBase::点击按钮(btn);
}

// A page never opened is hidden as its template has it, and is set like the others as it is first opened.
void 寻访UIBase::选择奖励页面(const std::string& name) {
  // Puts a page back to its opening state: closed, every list hidden, and only the first tab
  // selected.
  const auto 复位 = [&](const 奖励页& 页) {
    panel(页.面板).hide();
    for (const auto* l : 页.列表) scrollView(l).hide();
    for (const auto* tab : 页.标签) button(tab).setLook("selected", std::string_view(tab) == 页.标签.front());
  };
  for (const auto& 页 : 奖励页面) {
    if (已有(页.面板)) 复位(页);
  }
  const auto 打开 = [&](int i, const char* 列表, std::string 文字) {
    const auto& 页 = 奖励页面.at(i);
    复位(页);
    panel(页.面板).show();
    scrollView(列表).show();
    list(列表).Init();
    text(页.概率文字).set(文字);
  };
  // A name other than these three opens nothing, so such a call only resets the pages that exist.
  if (name == "BTN_市井寻侠奖励") 打开(0, "VSCR_市井乙弟子列表", 概率("乙", M::市井乙概率));
  else if (name == "BTN_林间寻侠奖励") 打开(1, "VSCR_林间甲弟子列表", 概率("甲", M::林间甲概率));
  else if (name == "BTN_巅峰寻侠奖励") 打开(2, "VSCR_巅峰甲弟子列表", 概率("甲", 100 - M::巅峰乙概率, "）"));
}

void 寻访UIBase::切换等级(const std::string& name) {
  // Built anew on each call, so the texts carry the manager's chances of that moment. The last
  // grade gets the remainder: with 林间甲 at 10 and 林间乙 at 30, 丙 shows 60.
  const std::array<等级页, 7> 页{{
      {"BTN_市井乙弟子",
       "VSCR_市井乙弟子列表",
       {"VSCR_市井丙弟子列表"},
       "TEXT_市井弟子概率",
       概率("乙", M::市井乙概率)},
      {"BTN_市井丙弟子",
       "VSCR_市井丙弟子列表",
       {"VSCR_市井乙弟子列表"},
       "TEXT_市井弟子概率",
       概率("丙", 100 - M::市井乙概率)},
      {"BTN_林间甲弟子",
       "VSCR_林间甲弟子列表",
       {"VSCR_林间丙弟子列表", "VSCR_林间乙弟子列表"},
       "TEXT_林间弟子概率",
       概率("甲", M::林间甲概率)},
      {"BTN_林间乙弟子",
       "VSCR_林间乙弟子列表",
       {"VSCR_林间甲弟子列表", "VSCR_林间丙弟子列表"},
       "TEXT_林间弟子概率",
       概率("乙", M::林间乙概率)},
      {"BTN_林间丙弟子",
       "VSCR_林间丙弟子列表",
       {"VSCR_林间甲弟子列表", "VSCR_林间乙弟子列表"},
       "TEXT_林间弟子概率",
       概率("丙", 100 - M::林间甲概率 - M::林间乙概率)},
      {"BTN_巅峰甲弟子",
       "VSCR_巅峰甲弟子列表",
       {"VSCR_巅峰乙弟子列表"},
       "TEXT_巅峰弟子概率",
       概率("甲", 100 - M::巅峰乙概率, "）")},
      {"BTN_巅峰乙弟子",
       "VSCR_巅峰乙弟子列表",
       {"VSCR_巅峰甲弟子列表"},
       "TEXT_巅峰弟子概率",
       概率("乙", M::巅峰乙概率)},
  }};
  // Tabs belong to the same page when they share a chance text. A click on BTN_市井丙弟子 therefore
  // selects it and deselects BTN_市井乙弟子, while the tabs of the other pages keep their look.
  for (const auto& p : 页) {
    if (name != p.按钮) continue;
    for (const auto* h : p.隐藏) scrollView(h).hide();
    scrollView(p.列表).show();
    list(p.列表).Init();
    text(p.概率文字).set(p.文字);
    // The tabs of this page show which grade is listed.
    for (const auto& q : 页)
      if (std::string_view(q.概率文字) == p.概率文字) button(q.按钮).setLook("selected", q.按钮 == name);
  }
}

void 寻访UIBase::寻侠奖励页面更新(const std::string& name) {
  if (name != "BTN_市井寻侠" && name != "BTN_林间寻侠" && name != "BTN_巅峰寻侠") return;
  // This is a copy, because 刷新奖励弟子显示页面 clears the shared ids while it works from this string.
  // Clearing both also means that once a disciple has been shown, the soul branch below finds
  // nothing.
  if (const auto id = 弟子管理器::寻访弟子id) {
    text("TEXT_奖励弟子魂魄").set("弟子");
    text("TEXT_奖励魂魄数量").hide();
    刷新奖励弟子显示页面(*id);
  }
  if (const auto id = 弟子管理器::寻访弟子魂魄id) {
    text("TEXT_奖励弟子魂魄").set("魂魄");
    text("TEXT_奖励魂魄数量").show();
    const auto row = 所有弟子魂魄Config::get弟子魂魄data(std::stoi(*id));
    // Souls given in place of a disciple already owned, in the order of 品质名: 甲 30, 乙 15, 丙 5.
    constexpr std::array 数量{30, 15, 5};
    text("TEXT_奖励魂魄数量").set(fmt::format("已有弟子自动转化魂魄{}", 数量.at(static_cast<int>(row.品质))));
    刷新奖励弟子显示页面(*id);
  }
}

// The silver shown is what the search credited: nothing after a free one.
void 寻访UIBase::刷新奖励弟子显示页面(const std::string& id) {
  panel("IMG_寻侠魂魄弹出框").show();
  image("IMG_奖励弟子头像").set({"Player/" + id});
  const auto row = 所有弟子魂魄Config::get弟子魂魄data(std::stoi(id));
  text("TEXT_奖励弟子名字").set(row.名字);
  text("TEXT_奖励弟子品质").set(品质文字(row.品质));
  text("TEXT_奖励弟子血属性").set(row.Hp);
  text("TEXT_奖励弟子攻属性").set(row.Atk);
  text("TEXT_奖励弟子防属性").set(row.Def);
  text("TEXT_奖励弟子内属性").set(row.NeiL);
  text("TEXT_奖励弟子银两").set(fmt::format("银两：{}", 本次银两));
  // The result counts as shown, so a later update cannot bring up the same find again.
  弟子管理器::寻访弟子id.reset();
  弟子管理器::寻访弟子魂魄id.reset();
}

void 寻访UIBase::展示活动魂魄信息(const std::optional<std::string>& id) {
  image("IMG_活动魂魄图片").set({});
  // Without an id the row for 0 is looked up. std::stoi throws if the id does not begin with a
  // number.
  const auto row = 所有弟子魂魄Config::get弟子魂魄data(id ? std::stoi(*id) : 0);
  text("TEXT_活动魂魄详情血量").set(row.Hp);
  text("TEXT_活动魂魄详情攻击力").set(row.Atk);
  text("TEXT_活动魂魄详情防守").set(row.Def);
  text("TEXT_活动魂魄详情内力").set(row.NeiL);
  text("TEXT_活动魂魄详情名字").set(row.名字);
  text("TEXT_活动魂魄详情品质").set(品质文字(row.品质));
  text("TEXT_活动魂魄详情简介").set(row.简介);
}

void 寻访UIBase::展示活动魂魄武功() {
  image("IMG_活动武功图片").set({});
  text("TEXT_活动武功等级").set("1");
  text("TEXT_活动武功破招").set("未添加属性");
}

void 寻访UIBase::frame() {
  // A timer at or below zero is idle, so 到点 runs once, in the frame that crosses zero. It comes
  // last because it replaces the countdown text and price just written: 0.01 left less a frame of
  // 0.02 gives -0.01 and triggers it, and the next frame returns at once.
  const auto 计时 = [&](float& timer, const char* 倒计时, const char* 价格, auto 到点) {
    if (timer <= 0) return;
    const float left = 减去帧(timer);
    text(倒计时).set(时间管理脚本::ToTimeFormat(left) + "可免费");
    text(价格).show();
    if (left <= 0) 到点();
  };
  计时(TimerShiJing, "TEXT_市井倒计时", "TEXT_市井元宝数", [&] {
    // With no free search left, the price stays visible when the countdown ends.
    if (M::市井免费次数 != 0) {
      text("TEXT_市井元宝数").hide();
      text("TEXT_市井倒计时").set(fmt::format("今日免费{}/5次", M::市井免费次数));
    }
  });
  计时(TimerLinJian, "TEXT_林间倒计时", "TEXT_林间元宝数", [&] {
    text("TEXT_林间倒计时").set("今日免费一次");
    text("TEXT_林间元宝数").hide();
  });
  计时(TimerDianFeng, "TEXT_巅峰倒计时", "TEXT_巅峰元宝数", [&] {
    text("TEXT_巅峰倒计时").set("今日免费一次");
    text("TEXT_巅峰元宝数").hide();
  });

  if (活动开始时间 > 0) {
    const float left = 减去帧(活动开始时间);
    text("TEXT_活动倒计时").set(时间管理脚本::ToTimeFormat(left));
    if (left <= 0) {
      // The length of the activity becomes the second countdown: a start of 1000 and an end of
      // 4600 give 3600. The check below already takes this same frame off it.
      活动剩余时间 = static_cast<float>(M::活动结束时间 - M::活动开始时间);
      text("TEXT_活动倒计时").hide();
      显示活动头像();
    }
  }
  // The first test keeps a finished countdown from running further, so the portraits are hidden
  // once, as it crosses zero.
  if (活动剩余时间 > 0 && 减去帧(活动剩余时间) <= 0) {
    button("BTN_林间活动头像").hide();
    button("BTN_巅峰活动头像").hide();
  }
}
