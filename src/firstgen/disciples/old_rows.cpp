// The rows of the older disciple lists. A row's pictures fill its picture slots in order, so a disciple or a soul
// without a portrait gets an empty one in its place: the sprites that follow keep their slots, and nothing else is
// shown as its portrait.
#include <algorithm>

#include <fmt/core.h>

#include "firstgen/disciples/old_store.h"
#include "firstgen/lineup/lineup_model.h"

namespace 弟子Model {
namespace {

constexpr std::array 品质名{"甲", "乙", "丙"};
// Indexed by the value of 招募情况, so the order must follow that enumeration.
constexpr std::array 招募名{"可招募", "已招募", "未达标"};

std::string 品质文字(弟子品质 品质) { return 品质名.at(static_cast<int>(品质)); }
std::string 根骨文字(根骨 /*类型*/) { return "无思无虑"; }  // The only kind of bone there is.
std::string 上阵文字(const 弟子Data& d) { return d.上阵情况 == 上阵情况::已上阵 ? "已上阵" : ""; }

engine::Picture 图(const char* path) { return {path}; }
const auto 包裹按钮 = "pic/包裹按钮";
const auto 弟子背景 = "pic/弟子背景";

std::vector<engine::Picture> 头像(const std::vector<engine::Picture>& icons) {
  return icons.empty() ? std::vector{engine::Picture{}} : icons;
}

// The lineup's row backgrounds; none before its resident exists.
engine::Picture 选中背景() { return 阵容Model::instance ? 阵容Model::instance->Sprite选中背景 : engine::Picture{}; }
engine::Picture 未选中背景() { return 阵容Model::instance ? 阵容Model::instance->Sprite未选中背景 : engine::Picture{}; }

template <class T, class Less>
void 冒泡(std::vector<T>& list, Less 在前) {
  // Sorts in place by exchanging elements. Equal elements may change places: with x1, x2, y, where
  // y goes first, the result is y, x2, x1. Writing i + 1 < size keeps an empty list from wrapping
  // below 0.
  for (std::size_t i = 0; i + 1 < list.size(); ++i)
    for (std::size_t j = i + 1; j < list.size(); ++j)
      if (在前(list[j], list[i])) std::swap(list[i], list[j]);
}

// The rows that every training list begins with.
ScrollData 弟子行(const 弟子Data& d, std::string 第四行) {
  ScrollData row{.id = d.id};
  // These five texts fill the first five slots of a training row; button captions must be appended
  // after them. The last stays empty for a disciple outside the lineup, so that the captions keep
  // their places.
  row.字段 = {d.名字, "品质：" + 品质文字(d.品质), fmt::format("等级：{}", d.等级), std::move(第四行), 上阵文字(d)};
  row.icon = 头像(d.List弟子icon);
  return row;
}

template <class F>
std::vector<ScrollData> 按id排序后(F&& 行) {
  // Reorders the shared 弟子List itself, not a copy, so later readers of the list also find it
  // sorted by id.
  弟子冒泡排序();
  std::vector<ScrollData> rows;
  for (const auto& d : 弟子List) rows.push_back(行(*d));
  return rows;
}

ScrollData 两键行(const 弟子Data& d, std::string 第四行, const char* 键1, const char* 键2) {
  auto row = 弟子行(d, std::move(第四行));
  // The captions and their button pictures are appended in the same order, 键1 before 键2.
  row.字段.insert(row.字段.end(), {键1, 键2});
  row.icon.insert(row.icon.end(), {图(包裹按钮), 图(包裹按钮)});
  return row;
}

// The thresholds of the recruit list, by grade.
constexpr std::array 招募门槛{30, 15, 5};

}  // namespace

void 弟子冒泡排序() {
  冒泡(弟子List, [](const 弟子Ptr& a, const 弟子Ptr& b) { return a->id < b->id; });
}

void 弟子魂魄冒泡排序() {
  冒泡(弟子魂魄List, [](const 魂魄Ptr& a, const 魂魄Ptr& b) { return a->id < b->id; });
}

// Disciples outside the lineup come first and those in it last. The caller's own list is reordered
// and returned, not a copy.
std::vector<弟子Ptr>& 弟子按照上阵冒泡排序(std::vector<弟子Ptr>& list) {
  冒泡(list, [](const 弟子Ptr& a, const 弟子Ptr& b) {
    return a->上阵情况 == 上阵情况::未上阵 && b->上阵情况 == 上阵情况::已上阵;
  });
  return list;
}

std::vector<ScrollData> 返回弟子页面List() {
  std::vector<ScrollData> rows;
  // Takes the list in its present order, without sorting, so the order depends on which sort ran
  // last.
  for (const auto& d : 弟子List) {
    ScrollData row{.id = d->id};
    row.字段 = {d->名字,
                d->上阵情况 == 上阵情况::已上阵 ? "已上阵" : "未上阵",
                fmt::format("({}格)", d->弟子格数),
                fmt::format("{}级", d->等级),
                fmt::format("武学境界{}重", d->突破等级),
                fmt::format("武学等级{}级", d->武学等级),
                "经脉未添加属性"};
    // Without a background the row gets no picture at all, unlike the training rows, which hold an
    // empty one in its place.
    if (const auto 背景 = d->弟子页面是否选择 ? 选中背景() : 未选中背景()) row.icon = {背景};
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<ScrollData> 返回招募弟子列表() {
  std::vector<ScrollData> rows;
  for (const auto& s : 返回满足条件的招募魂魄()) {
    ScrollData row{.id = s->id};
    // Shows the recruiting state as stored; 转化招募list is what brings it up to date.
    row.字段 = {s->名字, "品质: " + 品质文字(s->品质), fmt::format("数量: {}", s->魂魄数),
                招募名.at(static_cast<int>(s->招募情况))};
    if (const auto 背景 = 选中背景()) row.icon = {背景};
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<ScrollData> 转化培养list() {
  return 按id排序后([](const 弟子Data& d) {
    return 两键行(d, fmt::format("EXP总:{}now/max:{}/{}", d.总经验值, d.Now_经验, d.max_经验), "传功", "培养");
  });
}

std::vector<ScrollData> 转化修炼list() {
  return 按id排序后([](const 弟子Data& d) { return 两键行(d, "根骨：" + 根骨文字(d.根骨类型), "根骨", "丹药"); });
}

std::vector<ScrollData> 转化突破list() {
  return 按id排序后(
      [](const 弟子Data& d) { return 两键行(d, fmt::format("武学境界：{}", d.突破等级), "突破", "武学"); });
}

std::vector<ScrollData> 转化易筋list() {
  return 按id排序后([](const 弟子Data& d) { return 两键行(d, fmt::format("易筋：{}式", d.易筋), "易筋", "声望"); });
}

std::vector<ScrollData> 转化岚誉list() {
  return 按id排序后([](const 弟子Data& d) {
    // This row has one button, so it is put together here and not by 两键行.
    auto row = 弟子行(d, fmt::format("行侠阶段：{}阶", d.行侠阶段));
    row.字段.push_back("行侠");
    row.icon.push_back(图(包裹按钮));
    return row;
  });
}

std::vector<ScrollData> 转化招募list() {
  弟子魂魄冒泡排序();
  std::vector<ScrollData> rows;
  for (const auto& s : 弟子魂魄List) {
    ScrollData row{.id = s->id};
    row.字段 = {s->名字, "品质：" + 品质文字(s->品质), fmt::format("数量：{}", s->魂魄数)};
    // Ownership is settled before the count, so a disciple already owned is not offered again
    // however many souls are left. The state is written to the shared soul, where 显示魂魄详情信息 reads
    // it.
    if (is拥有弟子(s->id)) s->招募情况 = 招募情况::已招募;
    const int 门槛 = 招募门槛.at(static_cast<int>(s->品质));
    // A soul marked 已招募 keeps that mark. For the others the state is worked out anew and may go
    // either way: grade 乙 needs 15, so 12 souls give 未达标 and the text "加3可招募", while exactly 15
    // give 可招募.
    if (s->招募情况 != 招募情况::已招募) s->招募情况 = s->魂魄数 < 门槛 ? 招募情况::未达标 : 招募情况::可招募;
    row.icon = 头像(s->List弟子魂魄icon);
    switch (s->招募情况) {
      case 招募情况::未达标:
        row.字段.push_back(fmt::format("加{}可招募", 门槛 - s->魂魄数));
        row.icon.push_back(图(弟子背景));
        break;
      case 招募情况::已招募:
        row.字段.push_back("已招募");
        row.icon.push_back(图(弟子背景));
        break;
      case 招募情况::可招募:
        row.字段.push_back("可招募");
        row.icon.push_back(图(包裹按钮));
        break;
    }
    // Each state above adds exactly one text and one picture, so these two pictures follow at the
    // same distance from the portrait in all three.
    row.icon.insert(row.icon.end(), {图(弟子背景), 图(包裹按钮)});
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<ScrollData> 转化共修list() {
  弟子冒泡排序();
  std::vector<ScrollData> rows;
  for (const auto& d : 弟子List) {
    // Only grade 甲 appears in this list; the other grades are left out altogether.
    if (d->品质 != 弟子品质::甲) continue;
    ScrollData row{.id = d->id};
    row.字段 = {d->名字, "品质：" + 品质文字(d->品质), fmt::format("威望等级：{}", d->威望等级), 上阵文字(*d), "威望",
                "阅历"};
    // Takes the first portrait alone, so the button pictures are the second and third however many
    // portraits the disciple has.
    row.icon.push_back(头像(d->List弟子icon).front());
    row.icon.insert(row.icon.end(), {图(包裹按钮), 图(包裹按钮)});
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<ScrollData> 转化BTN弟子List() {
  std::vector<ScrollData> rows;
  for (const auto& btn : Btn弟子List) rows.push_back({.id = btn.id, .字段 = {btn.BtnName}, .icon = {图("pic/背景")}});
  return rows;
}

std::vector<ScrollData> 转化修炼丹药list(const std::string& /*id*/) { return {}; }

}  // namespace 弟子Model
