/*
 * Keeps which disciple covers which cell of the two rows and answers questions about it. Placing
 * takes two calls in order, 返回是否可添加弟子 and then add当前阵容, which overwrites cells without looking;
 * taking off clears the id from both rows. Experience, levels and the test for several disciples
 * together go through 返回上阵弟子idList, so a disciple covering several cells counts once. 阵容C holds
 * separate records and does not read the grid.
 */
#include "firstgen/lineup/lineup_model.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "core/ui/atlas.h"
#include "engine/log.h"
#include "firstgen/disciples/old_store.h"

namespace {

constexpr std::array 品质名{"甲", "乙", "丙"};

bool 有弟子(const 阵容Model::阵容行& 阵容) {
  return std::ranges::any_of(阵容, [](const auto& 格) { return 格.id != -1; });
}

}  // namespace

void 阵容Model::created() {
  instance = this;
  初始化阵容(前排阵容);
  初始化阵容(后排阵容);
  Sprite选中背景 = {"pic/阵容选中背景"};
  Sprite未选中背景 = {"pic/阵容未选中背景"};
}

bool 阵容Model::is阵容是否有弟子() const { return 有弟子(前排阵容) || 有弟子(后排阵容); }

void 阵容Model::初始化阵容(阵容行& 阵容) { 阵容.fill({}); }

std::vector<int> 阵容Model::返回上阵弟子idList() const {
  std::vector<int> ids;
  for (const auto* 阵容 : {&前排阵容, &后排阵容})
    for (const auto& 格 : *阵容)
      if (格.id != -1 && std::ranges::find(ids, 格.id) == ids.end()) ids.push_back(格.id);
  return ids;
}

std::vector<ScrollData> 阵容Model::返回阵容选择List(int 格子数) {
  std::vector<ScrollData> rows;
  for (const auto& d : 弟子Model::get所需格数弟子(格子数)) {
    ScrollData row{.id = d->id};
    row.字段 = {d->名字, fmt::format("({})", 品质名.at(static_cast<int>(d->品质))), fmt::format("{}级", d->等级)};
    row.icon = {d->是否选择格子 ? instance->Sprite选中背景 : instance->Sprite未选中背景, Sprite存储C::空白};
    rows.push_back(std::move(row));
  }
  return rows;
}

bool 阵容Model::返回是否可添加弟子(int id, int index, const 阵容行& 阵容) const {
  const int n = 弟子Model::get弟子格子数量(id);
  if (n == -1) {
    engine::warn("弟子id有误 请查看问题");
    return false;
  }
  if (index < 0 || index >= static_cast<int>(阵容.size()) || 阵容[index].id != -1) return false;
  // The first cell was tested above; this walks down from the last one. Size 3 at index 1 tests
  // cells 3 and 2 and fits an empty row, while at index 2 it starts at cell 4, past the end, and
  // is refused.
  for (int c = index + n - 1; c > index; --c)
    if (c >= static_cast<int>(阵容.size()) || 阵容[c].id != -1) return false;
  return true;
}

void 阵容Model::add当前阵容(int id, int index, 阵容行& 阵容) {
  // An unknown disciple's −1 becomes 1, so a single cell is written.
  const int n = std::max(弟子Model::get弟子格子数量(id), 1);
  for (int c = index; c < index + n && c < static_cast<int>(阵容.size()); ++c) 阵容[c] = {.id = id};
}

void 阵容Model::通过id让弟子下阵(int id) {
  for (auto* 阵容 : {&前排阵容, &后排阵容})
    for (auto& 格 : *阵容)
      if (格.id == id) 格.id = -1;
}

bool 阵容Model::判断齐上阵是否满足条件(const std::vector<int>& 缘分id) const {
  const auto ids = 返回上阵弟子idList();
  return std::ranges::all_of(缘分id, [&](int id) { return std::ranges::find(ids, id) != ids.end(); });
}

void 阵容Model::阵容给弟子经验值(int exp) {
  for (int id : 返回上阵弟子idList()) 弟子Model::add弟子经验值(id, exp);
}

std::vector<int> 阵容Model::返回弟子当前等级List() const {
  std::vector<int> levels;
  for (int id : 返回上阵弟子idList()) levels.push_back(弟子Model::get弟子等级(id));
  return levels;
}

bool 阵容Model::返回是否可发送关闭其它阵容选择() const { return 返回上阵弟子idList().size() > 1; }

void 阵容C::created() {
  instance = this;
  阵容数据();
}

void 阵容C::阵容数据() {
  // Appends without clearing, so each call adds three; a lookup of 1 keeps finding the first.
  for (int i = 0; i < 3; ++i) List阵容.push_back(std::make_shared<阵容Data>(阵容Data{.ID = 1}));
  engine::log("List阵容.Count{}", List阵容.size());
}

阵容DataPtr 阵容C::通过id获取阵容(const std::string& id) {
  int n = 0;
  const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), n);
  // The whole text must be a number: "1x" or an empty id skips the search and gets the new record.
  if (ec == std::errc{} && end == id.data() + id.size())
    for (const auto& d : List阵容)
      if (d->ID == n) return d;
  return std::make_shared<阵容Data>();
}

std::vector<ScrollData> 阵容C::转化阵容弟子List() {
  std::vector<ScrollData> rows;
  for (const auto& d : 弟子Model::弟子List) {
    if (d->上阵情况 != 上阵情况::未上阵) continue;
    ScrollData row{.id = d->id};
    for (std::size_t i = 0; i < 2 && i < d->List弟子icon.size(); ++i) row.icon.push_back(d->List弟子icon[i]);
    rows.push_back(std::move(row));
  }
  return rows;
}
