// Fills an older list with the records of its key, several to a row.
#pragma once

#include "core/ui/older/scroll_data.h"
#include "engine/component.h"

// A cell, which shows one record. It knows its parts by their names, in order: "id"; texts with "name" in theirs;
// images with "icon"; and the buttons "点击0", "点击1" …, which post the notification of that number with the id.
class ItemRender : public engine::Component {
 public:
  void SetData(ScrollData data);
  void 点击方法(int index) const;

  std::vector<std::string> List点击事件名;

 private:
  void created() override;
  void SetUICompent(const engine::Node& part);
  void RefreshItem() const;

  engine::Text Proid;
  std::vector<engine::Text> ProName;
  std::vector<engine::Image> Proicon;
  ScrollData dataT;
};

// Sits beside an AntScroll. Settings: `dataId`, `oneLineNum`, and the notifications' names in `点击监听方法`.
class Scroll框架 : public engine::Component {
 public:
  // Fetches the records again and shows them.
  void Init();

 private:
  void created() override;
  void started() override;
  void CrewItemRenderHandel1(int nIndex, const engine::Node& row) const;

  int oneLineNum = 1;
  std::vector<std::string> 点击监听方法;
  std::optional<std::vector<ScrollData>> dataList;  // Nothing until the first Init.
};

using Scroll框架H = Scroll框架;
