/*
 * Lists the lineup records and answers notifications about them. 初始化 subscribes and then fills the
 * record list; 人物信息展示 receives a record's id and, when that record has no disciple, opens the list
 * of disciples if one is not lined up. 头像点击C works apart from this: its page buttons store a
 * number in pageNum, which onClick logs.
 */
#include "firstgen/lineup/earlier_lineup_screen.h"

#include <array>

#include <fmt/core.h>

#include "core/util/notifications.h"
#include "engine/log.h"
#include "firstgen/disciples/old_store.h"
#include "firstgen/lineup/lineup_model.h"

namespace {

// These only write what they were given to the log.
constexpr std::array 展示通知{"遁甲牌展示",    "五行展示",         "天赋武功信息展示", "武功1信息展示", "武功2信息展示",
                              "武功3信息展示", "学艺武功信息展示", "武器信息展示",     "衣服信息展示",  "饰品信息展示"};
// Observed, and nothing on this screen answers them.
constexpr std::array 无响应通知{"查看弟子信息", "选中当前弟子", "查看装备信息", "选择当前装备"};

}  // namespace

std::vector<ScrollData> 阵容UIBase::转化阵容记录List() {
  std::vector<ScrollData> rows;
  for (const auto& d : 阵容C::List阵容) rows.push_back({.id = d->ID, .字段 = {fmt::format("阵容{}", d->ID)}});
  return rows;
}

void 阵容UIBase::created() {
  UIBase::created();
  operation("CloseUI", [this] { CloseUI(); });
}

void 阵容UIBase::初始化() {
  auto& centre = NotificationCenter::DefaultCenter();
  centre.AddObserver(*this, "人物信息展示", [this](const Notification& n) { 人物信息展示(n.data.text()); });
  // The name is captured as a pointer, which stays valid after the loop because it points to a
  // string literal.
  for (const auto* name : 展示通知)
    centre.AddObserver(*this, name, [name](const Notification& n) { engine::log("{}{}", name, n.data.text()); });
  for (const auto* name : 无响应通知) centre.AddObserver(*this, name, [](const Notification&) {});
  list("HSCR_弟子阵容展示页面").Init();
}

// BTN_弟子1 and BTN_阵容弟子图展示1 to 6 are known and do nothing, like every other press.
void 阵容UIBase::点击按钮(engine::Button /*btn*/) {}

void 阵容UIBase::人物信息展示(const std::string& id) {
  engine::log("人物信息展示{}", id);
  当前阵容id = id;
  // A record that already has a disciple stops here; the choice below is for an empty one.
  if (阵容C::通过id获取阵容(id)->上阵弟子) return engine::log("展示弟子信息");
  for (const auto& d : 弟子Model::弟子List) {
    if (d->上阵情况 == 上阵情况::未上阵) {
      engine::log("有弟子未上阵");
      scrollView("IMG_阵容弟子列表").show();
      list("IMG_阵容弟子列表").Init();
    } else {
      engine::log("");
    }
  }
}

void 头像点击C::created() {
  pageNumber = node().setting<engine::Node>("pageNumber").text();
  constexpr std::array 弟子页{"弟子1", "弟子2", "弟子3", "弟子4", "弟子5", "弟子6", "弟子7", "弟子8"};
  // The index is captured by value, since the handler runs long after the loop has ended.
  for (int i = 0; i < std::ssize(弟子页); ++i) operation(弟子页.at(i), [this, i] { pageNum = i; });
  constexpr std::array 其它页{"阵容总览", "七星阵阳", "七星阵阴", "宝阁", "武道", "摆阵图"};
  // These numbers go on after the eight disciple pages: 阵容总览 is 8 and 摆阵图 is 13.
  for (int i = 0; i < std::ssize(其它页); ++i) operation(其它页.at(i), [this, i] { pageNum = 8 + i; });
  operation("onClick", [this] { engine::log("pageNum{}", pageNum); });
}

void 头像点击C::started() { pageNumber.set("当前页码：0"); }
