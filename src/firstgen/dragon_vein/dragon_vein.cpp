#include "firstgen/dragon_vein/dragon_vein.h"

#include <fmt/core.h>

#include "core/ui/older/tip.h"
#include "core/util/random_tools.h"
#include "engine/log.h"
#include "engine/random.h"

using namespace std::chrono_literals;

namespace {

constexpr int 首个宝藏 = 1001, 末个宝藏 = 1020, 末个今日得宝 = 1013;
constexpr engine::Color 已走{1, 0.92156863f, 0.015686275f, 1};
constexpr engine::Color 未走{1, 1, 1, 1};

}  // namespace

// The model.

宝藏data Long龙脉Model::get宝藏data(int id) {
  const auto 宝藏 = [id](std::string 名字, int 数量, int 基础id) {
    return 宝藏data{.宝藏id = id, .基础id = 基础id, .宝藏名字 = std::move(名字), .宝藏数量 = 数量};
  };
  switch (id) {
    case 1001: return 宝藏("闭关卷轴", 1, 1001);
    case 1002: return 宝藏("金叶子", 1, 1002);
    case 1003: return 宝藏("许愿宝牒", 1, 1003);
    case 1004: return 宝藏("银两", 22500, 1004);
    case 1005: return 宝藏("六级精炼材料", 1, 1005);
    case 1006: return 宝藏("三级神秘武动", 1, 1006);
    case 1007: return 宝藏("五级精炼材料", 1, 1007);
    case 1008: return 宝藏("二级神秘武动", 1, 1008);
    case 1009: return 宝藏("四级精炼材料", 1, 1009);
    case 1010: return 宝藏("一级神秘武动", 1, 1010);
    case 1011: return 宝藏("三级精炼材料", 1, 1011);
    case 1012: return 宝藏("二级精炼材料", 1, 1012);
    case 1013: return 宝藏("一级精炼材料", 1, 1013);
    case 1014: return 宝藏("羊皮纸", 2, 1014);
    case 1015:
    case 1016: return 宝藏("银两", 1500, 1004);
    case 1017:
    case 1018:
    case 1019:
    case 1020: return 宝藏("银两", 22500, 1004);
    default: return {};
  }
}

// The treasures that the details panel lists, one line each in board order.
void Long龙脉Model::created() {
  instance = this;
  for (int id = 首个宝藏; id <= 末个宝藏; ++id) {
    const auto 宝藏 = get宝藏data(id);
    可获得宝藏List.push_back(fmt::format("{}╳{}", 宝藏.宝藏名字, 宝藏.宝藏数量));
  }
  初始化今日得宝列表();
}

Long龙脉Model& Long龙脉Model::准备() {
  if (!已布置) 初始化宝藏数据();
  return *this;
}

void Long龙脉Model::初始化宝藏数据() {
  已布置 = true;
  宝藏列表List.clear();
  for (int id = 首个宝藏; id <= 末个宝藏; ++id) 宝藏列表List.push_back(get宝藏data(id));
  Tool处理Dic工具::SortRandom(宝藏列表List);
  宝藏列表List.at(0).是否当前位置 = true;
  当前位置索引 = 0;
}

void Long龙脉Model::初始化今日得宝列表() {
  今日得宝List.clear();
  for (int id = 首个宝藏; id <= 末个今日得宝; ++id) {
    auto 宝藏 = get宝藏data(id);
    宝藏.宝藏数量 = 0;
    今日得宝List.push_back(std::move(宝藏));
  }
}

void Long龙脉Model::add今日得宝宝藏数量(int id, int num) {
  for (auto& 宝藏 : 今日得宝List) {
    if (宝藏.宝藏id == id) {
      宝藏.宝藏数量 += num;
      return;
    }
  }
}

bool Long龙脉Model::探宝后是否可获得_并更改数据() {
  准备();
  auto& 宝藏 = 宝藏列表List.at(当前位置索引);
  if (宝藏.是否获得) return false;
  宝藏.是否获得 = true;
  return true;
}

// Around the ring: a roll never passes the whole board, so one subtraction brings the index back onto it.
void Long龙脉Model::探宝当前位置数据更新(int num) {
  准备();
  const int 之前 = 当前位置索引, 格数 = engine::count(宝藏列表List);
  宝藏列表List.at(当前位置索引).是否当前位置 = false;
  当前位置索引 += num;
  if (当前位置索引 >= 格数) 当前位置索引 -= 格数;
  宝藏列表List.at(当前位置索引).是否当前位置 = true;
  engine::log("龙脉探宝: {}格, 从{}到{}", 格数, 之前, 当前位置索引);
}

// The screen.

// The board, the treasures and the day's finds are dialogs that wait to be built until the player first opens one.
void 龙脉UIBase::建探宝面板() {
  if (探宝obj) return;
  探宝obj = 部分("探宝obj");
  探宝列表 = 探宝obj.descendant("探宝列表");
  探宝次数显示Grid = 探宝obj.descendant("探宝次数显示Grid");
  // The faces start from the board, so that the cell the player starts on shows its treasure too.
  const auto& 宝藏列表 = Long龙脉Model::instance->返回宝藏列表List();
  for (int i = 0; i < engine::count(宝藏列表) && i < 探宝列表.childCount(); ++i) 绘制格面(i, 宝藏列表.at(i));
}

// The day's finds have as many rows as there were kinds when the screen was opened.
void 龙脉UIBase::建今日得宝行() {
  if (!今日得宝) {
    今日得宝 = 部分("今日得宝");
    今日得宝Content = 今日得宝.descendant("今日得宝Content");
    IMG今日得宝 = 今日得宝.descendant("IMG今日得宝");
  }
  if (今日得宝行数 < 0) return;
  今日得宝Content.destroyChildren();
  for (int i = 0; i < 今日得宝行数; ++i) IMG今日得宝.clone(今日得宝Content).show();
  今日得宝行数 = -1;
}

void 龙脉UIBase::初始化() {
  if (探宝obj) 探宝obj.hide();
  if (宝藏Obj) 宝藏Obj.hide();
  if (今日得宝) 今日得宝.hide();
  今日得宝行数 = engine::count(Long龙脉Model::instance->返回今日得宝数据());
}

void 龙脉UIBase::点击按钮(engine::Button btn) {
  const auto name = btn.name();
  if (name == "BTN_进入探宝") {
    建探宝面板();
    探宝obj.show();
    绘制宝藏列表();
    显示羊皮纸();
    绘制密室步数();
  } else if (name == "BTN_退出探宝") {
    探宝obj.hide();
  } else if (name == "BTN_探宝") {
    探宝();
  } else if (name == "BTN_宝藏详情") {
    显示宝藏详情();
  } else if (name == "BTN_关闭宝藏") {
    if (宝藏Obj) 宝藏Obj.hide();
  } else if (name == "BTN_今日得宝") {
    建今日得宝行();
    今日得宝.show();
    绘制今日得宝();
  } else if (name == "BTN_关闭今日得宝" || name == "BTN_确定今日得宝") {
    今日得宝.hide();
  }
  UIBase::点击按钮(btn);
}

void 龙脉UIBase::显示羊皮纸() const { text("TEXT_当前羊皮卷数量").set(Long龙脉Model::instance->get羊皮纸()); }

void 龙脉UIBase::绘制密室步数() const {
  const int s = Long龙脉Model::instance->get进入密室步数();
  if (s < 1) return;
  for (int i = 0; i < 探宝次数显示Grid.childCount(); ++i)
    探宝次数显示Grid.child(i).image().setTint(i < s ? 已走 : 未走);
}

// The player's own cell keeps its face as it was and shows only the marker.
void 龙脉UIBase::绘制宝藏列表() const {
  const auto& 宝藏列表 = Long龙脉Model::instance->返回宝藏列表List();
  for (int i = 0; i < engine::count(宝藏列表) && i < 探宝列表.childCount(); ++i) {
    const auto& 宝藏 = 宝藏列表.at(i);
    探宝列表.child(i).child(1).show(宝藏.是否当前位置);
    if (!宝藏.是否当前位置) 绘制格面(i, 宝藏);
  }
}

void 龙脉UIBase::绘制格面(int 格, const 宝藏data& 宝藏) const {
  const auto 面 = 探宝列表.child(格).child(0);
  面.child(0).text().set(宝藏.是否获得 ? "" : 宝藏.宝藏名字);
  面.child(1).show(宝藏.是否获得);
  面.child(2).text().set(宝藏.是否获得 ? "" : fmt::format("╳{}", 宝藏.宝藏数量));
}

void 龙脉UIBase::显示宝藏详情() {
  if (!宝藏Obj) {
    宝藏Obj = 部分("宝藏Obj");
    宝藏Content = 宝藏Obj.descendant("宝藏Content");
    宝藏obj = 宝藏Obj.descendant("宝藏obj");
  }
  宝藏Obj.show();
  宝藏Content.destroyChildren();
  for (const auto& 行文字 : Long龙脉Model::instance->返回可获得宝藏()) {
    const auto 行 = 宝藏obj.clone(宝藏Content);
    行.show();
    行.child(0).text().set(行文字);
  }
}

void 龙脉UIBase::绘制今日得宝() const {
  const auto& 得宝 = Long龙脉Model::instance->返回今日得宝数据();
  for (int i = 0; i < engine::count(得宝) && i < 今日得宝Content.childCount(); ++i) {
    const auto 行 = 今日得宝Content.child(i);
    行.child(0).text().set(得宝.at(i).宝藏名字);
    行.child(1).text().set("数量:{}", 得宝.at(i).宝藏数量);
  }
}

void 龙脉UIBase::探宝() {
  auto& model = *Long龙脉Model::instance;
  const auto 按钮 = button("BTN_探宝");
  if (!按钮.shown() || model.get羊皮纸() <= 0) return;
  model.use羊皮纸(1);
  显示羊皮纸();
  按钮.hide();
  本次点数 = engine::random().range(1, 7);
  model.探宝当前位置数据更新(本次点数);
  正在探宝 = true;
  start(掷骰(本次点数));
}

// A quick run down from six, then a slow count from six that stops on the roll.
engine::Routine 龙脉UIBase::掷骰(int 点数) {
  const auto 骰子 = text("TEXT_探宝倒计时");
  for (int n = 6; n >= 1; --n) {
    骰子.set(n);
    co_await 0.1s;
  }
  for (int n = 6;; --n) {
    骰子.set(n);
    co_await 0.5s;
    if (n == 点数) break;
  }
  co_await 2s;
  结束探宝();
}

void 龙脉UIBase::结束探宝() {
  正在探宝 = false;
  auto& model = *Long龙脉Model::instance;
  if (model.探宝后是否可获得_并更改数据()) {
    const auto& 宝藏 = model.返回当前获得的数据();
    const int k = 宝藏.基础id, n = 宝藏.宝藏数量;
    if (Long龙脉Model::是否添加羊皮卷(k)) {
      model.add羊皮纸(n);
      显示羊皮纸();
    }
    model.add今日得宝宝藏数量(k, n);
    UI提示C::instance->UI通用提示(2s, fmt::format("获得{}╳{}", 宝藏.宝藏名字, n));
  }
  model.add进入密室步数(本次点数);
  绘制密室步数();
  绘制宝藏列表();
  text("TEXT_探宝倒计时").set("探");
  button("BTN_探宝").show();
}

// A dig cut short by hiding the screen ends at once, as the die would have ended it.
void 龙脉UIBase::disabled() {
  if (正在探宝) 结束探宝();
}
