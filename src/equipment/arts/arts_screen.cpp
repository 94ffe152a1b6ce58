/*
 * Shows the owned arts with a filter by grade. Each entry of 各筛选 ties a button to its count label,
 * its list source and its row lookup, so one index drives all four. Filling the page writes the
 * counts first, which may reread the list, and then restores the filter saved for the account.
 */
#include "equipment/arts/arts_screen.h"

#include <array>

#include "core/account.h"
#include "core/ui/paged_list.h"
#include "details/art_detail.h"
#include "engine/save.h"
#include "equipment/arts/art_store.h"

namespace {

struct 武功筛选 {
  const char* 按钮;
  const char* 数量文本;
  int 数据源;
  int (*数量)();
  std::shared_ptr<武功运行Data> (*取武功)(int 序号);
};

// A filter is saved as its place here.
constexpr std::array<武功筛选, 4> 各筛选{{
    {"查看全部", "T武功数量", 2000, 武功数据C::获得拥有武功数量, 武功数据C::根据序号获得一个武功data},
    {"查看甲", "T甲武功数量", 2001, 武功数据C::获得甲武功数量, 武功数据C::根据序号获得甲武功data},
    {"查看乙", "T乙武功数量", 2002, 武功数据C::获得乙武功数量, 武功数据C::根据序号获得乙武功data},
    {"查看丙", "T丙武功数量", 2012, 武功数据C::获得丙武功数量, 武功数据C::根据序号获得丙武功data},
}};

std::string 筛选存档键() { return 当前角色().发送账号() + "武功筛选"; }

int 存档的筛选() {
  const int 筛选 = engine::save::load(筛选存档键(), 0);
  // A saved value outside 0 to 2 falls to the last filter: 7 gives 3, while no saved value gives
  // 0.
  return 筛选 >= 0 && 筛选 <= 2 ? 筛选 : 3;
}

}  // namespace

void 武功管理C::created() {
  UI基类::created();
  instance = this;
  observe(*this, "单行选中按钮", [this](int 序号) { 列表选中唯一ID = 序号; });
  observe(*this, "刷新页面", [this] { enabled(); });
}

void 武功管理C::enabled() {
  列表选中唯一ID = -1;
  UI基类::enabled();
}

void 武功UIC::created() {
  instance = this;
  UI基类::created();
  observe(*this, "刷新页面", [this] { 刷新页面(); });
}

void 武功UIC::enabled() {
  武功数据C::武功排序方法();
  刷新页面();
}

void 武功UIC::刷新页面() {
  列表选中唯一ID = -1;
  // Calls the base version, because this class's own enabled() would lead straight back here.
  UI基类::enabled();
}

void 武功UIC::数据填充() {
  for (const auto& 筛选 : 各筛选) text(筛选.数量文本).set("({})", 筛选.数量());
  // Without this reset, 选择筛选 would return early when the saved filter is the current one and skip
  // the source and the tick marks.
  上次选中的筛选是 = -1;
  选择筛选(存档的筛选());
}

void 武功UIC::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  for (int 筛选 = 0; 筛选 < engine::count(各筛选); ++筛选) {
    if (btn.name() != 各筛选.at(筛选).按钮) continue;
    选择筛选(筛选);
    列表选中唯一ID = -1;
  }
}

void 武功UIC::操作数据源单行(int ID, int /*操作序号*/) {
  列表选中唯一ID = ID;
  // The row number counts within the filtered list, so the lookup must be the current filter's
  // own.
  const auto 武功 = 各筛选.at(上次选中的筛选是).取武功(ID);
  if (!武功) return;
  查看武功详情C::查看类型 = 查看武功详情C::已拥有;
  查看武功详情C::查看武功唯一ID = 武功->唯一ID;
  UIManager::instance->OpenUI_不关闭其他UI("通用武功详情");
}

void 武功UIC::选择筛选(int 筛选) {
  if (筛选 == 上次选中的筛选是) return;
  上次选中的筛选是 = 筛选;
  武功列表().切换数据源(各筛选.at(筛选).数据源);
  for (int i = 0; i < engine::count(各筛选); ++i) button(各筛选.at(i).按钮).child("对号").show(i == 筛选);
  engine::save::store(筛选存档键(), 筛选);
}
