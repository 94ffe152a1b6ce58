// The first generation's grid lineup: a front row and a back row of four cells each. A disciple covers as many
// consecutive cells of one row as its size says. The grid lives in memory only and starts empty with its resident.
//
// Beside it, 阵容C keeps the lineup records that the earlier lineup screen looks up by id.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/older/scroll_data.h"
#include "engine/component.h"
#include "engine/picture.h"
#include "firstgen/disciples/disciple_record.h"

struct 装备运行Data;

class 阵容Model : public engine::Component {
 public:
  // One cell: the disciple whose tile covers it, −1 when it is empty.
  struct 阵容data {
    int id = -1;
  };
  using 阵容行 = std::array<阵容data, 4>;

  static inline engine::Instance<阵容Model> instance;

  阵容行 前排阵容{};
  阵容行 后排阵容{};
  engine::Picture Sprite选中背景{};    // The picked disciple's row in the size pickers.
  engine::Picture Sprite未选中背景{};  // Every other row there.

  bool is阵容是否有弟子() const;
  static void 初始化阵容(阵容行& 阵容);

  // Each lined-up disciple once, by its first cell, the front row first.
  std::vector<int> 返回上阵弟子idList() const;

  // The owned disciples of that size that are not lined up: name, "(甲)", "12级"; the picked one's background, then
  // the blank sprite.
  static std::vector<ScrollData> 返回阵容选择List(int 格子数);

  // Whether the disciple's cells from index on exist and are all empty. A disciple that is not owned is refused.
  bool 返回是否可添加弟子(int id, int index, const 阵容行& 阵容) const;
  // Writes the id into the disciple's cells from index on, up to the row's end; the fit test comes first.
  void add当前阵容(int id, int index, 阵容行& 阵容);
  void 通过id让弟子下阵(int id);

  阵容行& get前排阵容数据() { return 前排阵容; }
  阵容行& get后排阵容数据() { return 后排阵容; }

  bool 判断齐上阵是否满足条件(const std::vector<int>& 缘分id) const;  // Every id lined up; true for none.
  void 阵容给弟子经验值(int exp);                                     // The full amount to each, once.
  std::vector<int> 返回弟子当前等级List() const;
  bool 返回是否可发送关闭其它阵容选择() const;  // More than one distinct disciple.

 protected:
  void created() override;
};

// One lineup record. Only the id is ever given; the rest stays empty.
struct 阵容Data {
  int ID = 0;
  int 阵容Hp = 0, 阵容Atk = 0, 阵容Def = 0, 阵容Neil = 0;
  弟子Ptr 上阵弟子{};
  std::shared_ptr<武功运行Data> 天赋武功{}, 武功卡槽1{}, 武功卡槽2{}, 武功卡槽3{}, 学艺武功{};
  std::shared_ptr<装备运行Data> 武器卡槽{}, 衣服卡槽{}, 饰品卡槽{};
};
using 阵容DataPtr = std::shared_ptr<阵容Data>;

class 阵容C : public engine::Component {
 public:
  static inline engine::Instance<阵容C> instance;
  static inline std::vector<阵容DataPtr> List阵容;  // Outlives the resident.

  void 阵容数据();  // Three more records of ID 1.
  // The first record of that id (decimal text); else a new empty record of ID 0, not added.
  static 阵容DataPtr 通过id获取阵容(const std::string& id);
  // Every roster disciple that is not lined up: its id and its first two portraits.
  static std::vector<ScrollData> 转化阵容弟子List();

 protected:
  void created() override;
};
