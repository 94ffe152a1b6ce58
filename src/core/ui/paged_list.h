// A fixed number of row slots that show one page of a numbered list at a time. The kit's PagedList is its template.
#pragma once

#include <cstdint>
#include <vector>

#include "core/ui/bound_controls.h"

class UI基类;
class 翻页型列表基类;

// One slot. A button that it does not know posts its own name with the row's index, and then "刷新页面".
class 翻页单行列表渲染 : public BoundControls {
 public:
  void 执行填充(const engine::Record& data);
  void 点击按钮(engine::Button btn) override;
  void 显示选中(bool 选中) const;

  int 单行序号 = 0;
  engine::Node 父基类;

 private:
  void 填充文本(const engine::Text& 文本, const engine::Value& value) override;
  void 填充图(const engine::Image& 图, const engine::Value& value) override;
  bool 填充面板() const override { return true; }
};

class 翻页型列表基类 : public engine::Component {
 public:
  void 刷新页面();
  void 刷新页面_刷新翻页();    // From the first page.
  void 刷新页面_越界回首页();  // From the first page if the current one has lost its last row.
  void 切换数据源(int 序号);   // Shows the first page of another list.
  void 向前翻页();
  void 向后翻页();
  void 重置选择();

  int 最大页数() const { return (总数量 + 每页显示数量 - 1) / 每页显示数量; }
  int 根据页面序号转化真实序号(int 页面序号) const { return 当前翻页数 * 每页显示数量 + 页面序号; }

  // The number in the text "唯一ID" of the selected row.
  int 获取选择的那行道具唯一ID() const;
  std::int64_t 获取选择的那行道具唯一ID_long() const;

  // For the rows, which report to the screen that the list lies in.
  void 单行选中(int 页面序号);
  void 打开单行操作面板(int 唯一ID) const;
  void 操作(int ID, int 操作序号);

  翻页单行列表渲染& 单行(int 页面序号) const { return 翻页单行列表.at(页面序号).get<翻页单行列表渲染>(); }

  int 数据源序号 = 0;
  int 当前翻页数 = 0;
  int 总数量 = 0;
  int 每页显示数量 = 5;
  int 选择的序列号 = 0;  // A place on the page after a selection, a row's index after an action.

 private:
  void created() override;
  void enabled() override;
  engine::Routine 下一帧刷新();
  void 翻到(int 页);
  void 备好行(int 数量);
  void 显示页码() const;
  UI基类& 所在页面() const;

  std::vector<engine::Node> 翻页单行列表;
  int 上次选中序列号 = -1;
};

using 翻页型选1个表基类 = 翻页型列表基类;
