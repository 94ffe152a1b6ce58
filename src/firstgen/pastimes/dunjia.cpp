/*
 * Runs two forms of one pastime: lay out an array, break it, collect it. In 遁甲符UIBase the server
 * decides: an action sends a request, a reader checks the reply's length and copies it into the
 * array or the chest chances, and the buttons switch between the entry state and the array state.
 * In 遁甲阵UIBase the numbers are rolled locally, with the cells and the three counters held in
 * 遁甲Model, while 状态 decides what the main button does. Prompts and arrays are built when first
 * needed, so their nodes are tested before use.
 */
#include "firstgen/pastimes/dunjia.h"

#include <fmt/core.h>

#include "core/net/older_request.h"
#include "core/ui/ui_manager.h"
#include "engine/log.h"
#include "engine/random.h"
#include "shell/player/resources.h"

namespace {

// Reply lengths in bytes. 13 is a count byte and three four-byte numbers at 1, 5 and 9; 8 is one
// byte for each cell; 12 adds the ingot balance at 8.
constexpr int 资源长度 = 13;
constexpr int 阵图长度 = 8;
constexpr int 阵图元宝长度 = 12;

constexpr std::string_view 元宝不足 = "元宝不足!";

}  // namespace

void 遁甲符UIBase::created() {
  UIBase::created();
  T金概率 = node().descendant("T金概率").text();
  T银概率 = node().descendant("T银概率").text();
  T铜概率 = node().descendant("T铜概率").text();
  T今日剩余闯阵次数 = node().descendant("T今日剩余闯阵次数").text();
  BTN_闯阵 = node().descendant("BTN_闯阵");
  BTN_一键拜帖 = node().descendant("BTN_一键拜帖");
  BTN_一键破阵 = node().descendant("BTN_一键破阵");
  BTN_破阵 = node().descendant("BTN_破阵");
  BTN_递上拜贴 = node().descendant("BTN_递上拜贴");
  BTN_谋后而动 = node().descendant("BTN_谋后而动");

  operation("闯阵方法", [this] { 闯阵方法(); });
  operation("破阵方法", [this] { 破阵方法(); });
  operation("收取方法", [this] { 收取方法(); });
  operation("点击递上拜帖", [this] { 点击递上拜帖(); });
  operation("取消递上拜帖", [this] { 取消递上拜帖(); });
  operation("确认递上拜帖", [this] { 确认递上拜帖(); });
  operation("点击谋定后动", [this] { 点击谋定后动(); });
  operation("取消谋定后动", [this] { 取消谋定后动(); });
  operation("确认谋定后动", [this] { 确认谋定后动(); });
  operation("点击一键拜帖", [this] { 点击一键拜帖(); });
  operation("取消一键拜帖", [this] { 取消一键拜帖(); });
  operation("确认一键拜帖", [this] { 确认一键拜帖(); });
  operation("点击一键破阵", [this] { 点击一键破阵(); });
  operation("取消一键破阵", [this] { 取消一键破阵(); });
  operation("确认一键破阵", [this] { 确认一键破阵(); });
}

engine::Node& 遁甲符UIBase::提示框(engine::Node& 框, std::string_view name) const {
  if (!框) 框 = 部分(name);
  return 框;
}

void 遁甲符UIBase::收起(const engine::Node& 框) {
  if (框) 框.hide();
}

void 遁甲符UIBase::建星宿阵() {
  if (星宿阵obj) return;
  星宿阵obj = 部分("星宿阵obj");
  阵Content = 星宿阵obj.descendant("阵Content");
}

// The resources are read at the first opening that gets them; a failed read is tried again at the next.
void 遁甲符UIBase::初始化() {
  if (首次进入读取资源) 向服务器读取资源信息();
  初始化页面();
}

void 遁甲符UIBase::向服务器读取资源信息() {
  if (遁甲符资源返回处理(旧版请求::提交(旧版请求::普通帧()))) 首次进入读取资源 = false;
}

void 遁甲符UIBase::闯阵方法() {
  // Switching the buttons is left to this method, since reading an array only redraws its cells.
  // 破阵方法 makes no switch, because it acts on an array already shown.
  if (闯阵方法返回处理(旧版请求::提交(旧版请求::普通帧()))) 显示阵态();
}

void 遁甲符UIBase::破阵方法() { 破阵方法返回处理(旧版请求::提交(旧版请求::普通帧())); }

bool 遁甲符UIBase::付得起(int 元宝) const {
  // Compared here first, so no request goes out when the ingots fall short; having exactly the
  // price is enough.
  if (资源管理器::元宝 >= 元宝) return true;
  弹窗提示(std::string(元宝不足));
  return false;
}

void 遁甲符UIBase::确认递上拜帖() {
  收起(递上拜帖提示);
  if (付得起(递上拜帖元宝)) 递上拜帖返回处理(旧版请求::提交(旧版请求::普通帧()));
}

void 遁甲符UIBase::确认谋定后动() {
  收起(谋定后动提示);
  if (付得起(谋定后动元宝)) 谋定后动返回处理(旧版请求::提交(旧版请求::普通帧()));
}

void 遁甲符UIBase::收取方法() { 收取方法返回处理(旧版请求::提交(旧版请求::普通帧())); }

void 遁甲符UIBase::确认一键拜帖() {
  收起(一键拜帖提示);
  if (付得起(一键元宝)) 一键拜帖返回处理(旧版请求::提交(旧版请求::普通帧()));
}

void 遁甲符UIBase::确认一键破阵() {
  收起(一键破阵提示);
  if (付得起(一键元宝) && 一键破阵返回处理(旧版请求::提交(旧版请求::普通帧()))) 显示阵态();
}

bool 遁甲符UIBase::读取资源(Reply& reply, std::string_view 提示, bool 有奖励) {
  // The length is tested before the first write, so a reply that is too short leaves the old
  // values whole.
  if (!旧版请求::够长(reply, 资源长度, 提示)) return false;
  遁甲符资源::今日已闯阵次数 = 旧版请求::字节(reply, 0);
  遁甲符资源::金宝箱概率 = 旧版请求::整数(reply, 1);
  遁甲符资源::银宝箱概率 = 旧版请求::整数(reply, 5);
  遁甲符资源::铜宝箱概率 = 旧版请求::整数(reply, 9);
  if (有奖励) {
    本次奖励idList.clear();
    // Each byte after the fixed part is one reward id: a 15-byte reply gives two, a 13-byte one
    // none.
    for (int k = 资源长度; k < static_cast<int>(reply.size()); ++k) 本次奖励idList.push_back(旧版请求::字节(reply, k));
  }
  return true;
}

// Byte 0 is never 0 in an array: a 0 there is the server's refusal, which changes nothing.
bool 遁甲符UIBase::读取阵图(Reply& reply, int 长度, std::string_view 提示) {
  if (!旧版请求::够长(reply, 长度, 提示)) return false;
  if (旧版请求::字节(reply, 0) == 0) return false;
  for (int k = 0; k < 阵图长度; ++k) {
    const int b = 旧版请求::字节(reply, k);
    当前阵颜色.at(k) = 旧版请求::百位(b);
    当前阵数字.at(k) = 旧版请求::个位(b);
  }
  if (长度 == 阵图元宝长度) 资源管理器::更新元宝(旧版请求::整数(reply, 8));
  阵图展示();
  return true;
}

bool 遁甲符UIBase::遁甲符资源返回处理(Reply reply) { return 读取资源(reply, "资源获取失败!", false); }
bool 遁甲符UIBase::闯阵方法返回处理(Reply reply) { return 读取阵图(reply, 阵图长度, "闯阵失败!"); }
bool 遁甲符UIBase::破阵方法返回处理(Reply reply) { return 读取阵图(reply, 阵图长度, "破阵失败!"); }
bool 遁甲符UIBase::递上拜帖返回处理(Reply reply) { return 读取阵图(reply, 阵图元宝长度, "递上拜帖失败!"); }
bool 遁甲符UIBase::谋定后动返回处理(Reply reply) { return 读取阵图(reply, 阵图元宝长度, "谋定后动失败!"); }
bool 遁甲符UIBase::一键破阵返回处理(Reply reply) { return 读取阵图(reply, 阵图元宝长度, "一键破阵失败!"); }

bool 遁甲符UIBase::收取方法返回处理(Reply reply) {
  if (!读取资源(reply, "收取失败!", true)) return false;
  清空阵图();
  return true;
}

bool 遁甲符UIBase::一键拜帖返回处理(Reply reply) {
  if (!读取资源(reply, "一键拜帖失败!", true)) return false;
  清空阵图();
  return true;
}

void 遁甲符UIBase::清空阵图() {
  // A zero in the first cell tells 初始化页面 that no array is laid out, so the arrays are cleared
  // before it is called.
  当前阵数字.fill(0);
  当前阵颜色.fill(0);
  初始化页面();
}

void 遁甲符UIBase::初始化页面() {
  T金概率.set(fmt::format("{}%", 遁甲符资源::金宝箱概率));
  T银概率.set(fmt::format("{}%", 遁甲符资源::银宝箱概率));
  T铜概率.set(fmt::format("{}%", 遁甲符资源::铜宝箱概率));
  T今日剩余闯阵次数.set(fmt::format("今日剩余闯阵次数：{}/{}",
                                    std::max(0, 遁甲符资源::每日闯阵次数 - 遁甲符资源::今日已闯阵次数),
                                    遁甲符资源::每日闯阵次数));
  // An array still held by the screen is shown again instead of the entry buttons.
  if (当前阵数字.at(0) != 0) {
    显示阵态();
    return;
  }
  收起(星宿阵obj);
  if (遁甲符资源::今日已闯阵次数 < 遁甲符资源::每日闯阵次数) {
    BTN_闯阵.show();
    BTN_一键拜帖.show();
    BTN_一键破阵.show();
  } else {
    BTN_一键拜帖.hide();
    BTN_一键破阵.hide();
  }
  BTN_破阵.hide();
  BTN_递上拜贴.hide();
  BTN_谋后而动.hide();
}

void 遁甲符UIBase::显示阵态() {
  // 阵图展示 returns early while 阵Content is not taken, so the array is built before it is drawn.
  建星宿阵();
  星宿阵obj.show();
  BTN_破阵.show();
  BTN_递上拜贴.show();
  BTN_谋后而动.show();
  BTN_闯阵.hide();
  BTN_一键拜帖.hide();
  BTN_一键破阵.hide();
  阵图展示();
}

void 遁甲符UIBase::阵图展示() {
  if (!阵Content) return;  // drawn when the array is first shown
  const auto cells = 阵Content.children();
  for (std::size_t i = 0; i < cells.size() && i < 当前阵数字.size(); ++i)
    cells.at(i).child(0).text().set(当前阵数字.at(i));
}

// The local array.

void 遁甲Model::收取遁甲数() {
  constexpr std::array 宝箱{"获得金色宝箱", "获得银色宝箱", "获得铜色宝箱"};
  for (const auto& cell : 遁甲datas) {
    // Cracked cells add nothing, which is the price of breaking too often.
    if (cell.是否破裂) continue;
    int* counter = nullptr;
    if (cell.遁甲类型 == 0) counter = &金色数;
    else if (cell.遁甲类型 == 1) counter = &银色数;
    else if (cell.遁甲类型 == 2) counter = &铜色数;
    if (counter == nullptr) continue;
    *counter += cell.遁甲数量;
    // A counter at 95 plus a cell of 8 makes 103: one chest is logged and 3 stays on the counter
    // for the next cell or collection.
    if (*counter >= 100) {
      *counter -= 100;
      engine::log("{}", 宝箱.at(cell.遁甲类型));
    }
  }
}

void 遁甲Model::破阵更新序列数据(int index) {
  auto& cell = 遁甲datas.at(index);
  // Adds 1 to 7, the upper bound being exclusive. The number never falls, so with the same 破裂数量 a
  // cracked cell stays cracked under later breaks.
  const int 数量 = cell.遁甲数量 + engine::random().range(1, 8);
  cell = {cell.遁甲类型, 数量, 数量 > 破裂数量};
}

void 遁甲阵UIBase::初始化() {
  状态 = 遁甲阵状态::闯阵;
  if (星宿阵obj) 星宿阵obj.hide();
  显示每个宝箱数量();
}

void 遁甲阵UIBase::显示每个宝箱数量() {
  text("TEXT_金").set(fmt::format("{}%", 遁甲Model::金色数));
  text("TEXT_银").set(fmt::format("{}%", 遁甲Model::银色数));
  text("TEXT_铜").set(fmt::format("{}%", 遁甲Model::铜色数));
}

void 遁甲阵UIBase::点击按钮(engine::Button btn) {
  const auto name = btn.name();
  if (name == "BTN_闯阵") 闯阵_破阵();
  else if (name == "BTN_收取") 收取遁甲();
  UIBase::点击按钮(btn);
}

void 遁甲阵UIBase::闯阵_破阵() {
  // One button serves both actions: the first press lays the array out, and later ones break it
  // until collecting sets 状态 back to 闯阵.
  if (状态 == 遁甲阵状态::破阵) {
    破阵();
    return;
  }
  状态 = 遁甲阵状态::破阵;
  // The array waits to be built until the player first lays one out.
  if (!星宿阵obj) {
    星宿阵obj = 部分("星宿阵obj");
    星宿阵Grid = 星宿阵obj.child("星宿阵Grid");
  }
  星宿阵obj.show();
  text("TEXT_闯阵").set("破阵");
  初始刷新星宿阵();
}

// Only a laid-out array is collected: with none, the last one's cells would be counted again.
void 遁甲阵UIBase::收取遁甲() {
  if (状态 != 遁甲阵状态::破阵) return;
  遁甲Model::收取遁甲数();
  显示每个宝箱数量();
  状态 = 遁甲阵状态::闯阵;
  星宿阵obj.hide();
  text("TEXT_闯阵").set("闯阵");
}

void 遁甲阵UIBase::初始刷新星宿阵() {
  std::vector<遁甲data> cells;
  for (const auto& cell : 星宿阵Grid.children()) {
    // Types run from 0 to 2 and pick both the picture and the counter; starting numbers run from 1
    // to 9.
    const int 颜色 = engine::random().range(0, 3);
    const int 数量 = engine::random().range(1, 10);
    cell.image().set(图片.at(颜色));
    cell.child(0).text().set(数量);
    // Added in child order, so index i means the same cell on screen and in 遁甲datas.
    cells.push_back({颜色, 数量, false});
  }
  遁甲Model::更新遁甲datas(std::move(cells));
}

void 遁甲阵UIBase::破阵() {
  // Bounded by both sizes, because 破阵更新序列数据 indexes with at, which throws past the end.
  const int n = std::min(星宿阵Grid.childCount(), static_cast<int>(遁甲Model::遁甲datas.size()));
  for (int i = 0; i < n; ++i) 遁甲Model::破阵更新序列数据(i);
  更新遁甲阵显示();
}

void 遁甲阵UIBase::更新遁甲阵显示() {
  const auto cells = 星宿阵Grid.children();
  for (std::size_t i = 0; i < cells.size() && i < 遁甲Model::遁甲datas.size(); ++i) {
    const auto& data = 遁甲Model::遁甲datas.at(i);
    cells.at(i).image().set(图片.at(data.遁甲类型));
    if (data.是否破裂) cells.at(i).child(0).text().set("裂开");
    else cells.at(i).child(0).text().set(data.遁甲数量);
  }
}
