#include "core/ui/older/list_frame.h"

#include "core/ui/older/older_lists.h"
#include "core/ui/older/recycling_list.h"
#include "core/util/notifications.h"

namespace {

// A cell is reused for other records, so a part for which this record has nothing must not keep the last one's.
template <class Control, class Content>
void fill(const std::vector<Control>& parts, const std::vector<Content>& contents) {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool present = i < contents.size() && contents.at(i) != Content{};
    if (present) parts.at(i).set(contents.at(i));
    parts.at(i).show(present);
  }
}

}  // namespace

void ItemRender::created() {
  for (const auto& part : node().descendants()) SetUICompent(part);
}

void ItemRender::SetUICompent(const engine::Node& part) {
  constexpr std::string_view kButton = "点击";
  const auto name = part.name();
  const auto has = [&](std::string_view word) { return name.find(word) != std::string::npos; };
  if (name == "id") {
    Proid = part.text();
  } else if (has("name")) {
    ProName.push_back(part.text());
  } else if (has(kButton)) {
    part.button().setOnClick([this, index = engine::parseInt(name.substr(kButton.size()))] { 点击方法(index); });
  } else if (has("icon")) {
    Proicon.push_back(part.image());
  }
}

void ItemRender::SetData(ScrollData data) {
  dataT = std::move(data);
  RefreshItem();
}

void ItemRender::RefreshItem() const {
  if (Proid) Proid.set(dataT.id);
  fill(Proicon, dataT.icon);
  fill(ProName, dataT.字段);
}

// The name is copied because an observer may refill this very cell.
void ItemRender::点击方法(int index) const { notify(std::string(List点击事件名.at(index)), dataT.id); }

void Scroll框架::created() {
  oneLineNum = node().setting("oneLineNum", 1);
  点击监听方法 = node().setting<std::vector<std::string>>("点击监听方法");
  node().get<AntScroll>().renderHandler = std::bind_front(&Scroll框架::CrewItemRenderHandel1, this);
}

// Not at creation: a list's records often depend on what its screen sets up when it opens.
void Scroll框架::started() {
  if (!dataList) Init();
}

void Scroll框架::Init() {
  // A frame whose key names no list shows no rows.
  dataList = GameMainData::通过ID获取数据(node().setting<std::string>("dataId")).value_or(std::vector<ScrollData>{});
  node().get<AntScroll>().SetCount(engine::divide(engine::count(*dataList) + oneLineNum - 1, oneLineNum));
}

void Scroll框架::CrewItemRenderHandel1(int nIndex, const engine::Node& row) const {
  int record = nIndex * oneLineNum;
  for (const auto& cell : row.children()) {
    const bool present = record < engine::count(dataList.value());
    if (present) {
      auto& render = cell.get<ItemRender>();
      render.List点击事件名 = 点击监听方法;
      render.SetData(dataList->at(record++));
    }
    cell.show(present);
  }
}
