/*
 * Shows the two rows as tiles and puts disciples on them. Pressing a cell opens the picker for
 * that row and index, a size button chooses the list, a notification sets the disciple, and 确定上阵
 * tests the fit and writes it to 阵容Model. The tiles are pooled and only mirror the model: 刷新阵容显示
 * sends them back and draws new ones from the cells. Each tile handles its own buttons and reaches
 * the other tiles through notifications.
 */
#include "firstgen/lineup/lineup_screen.h"

#include "core/ui/older/object_pool.h"
#include "core/ui/ui_manager.h"
#include "core/util/notifications.h"
#include "firstgen/disciples/fates.h"
#include "firstgen/disciples/old_store.h"
#include "shell/player/resources.h"

namespace {

// In order of size: entry i goes with size button i and lists disciples of i + 1 cells.
constexpr std::array 弟子列表{"VSCR_一格弟子列表", "VSCR_两格弟子列表", "VSCR_三格弟子列表", "VSCR_四格弟子列表"};
constexpr int 后排解锁等级 = 25;
constexpr float 格子间距 = 5;
constexpr std::string_view 格子标签 = "阵容格子";

// A tile of n cells comes from pool n + 1.
int 格子编号(int 格数) { return 格数 + 1; }

std::array<engine::Button, 4> 前四个按钮(const engine::Node& parent) {
  return {parent.child(0).button(), parent.child(1).button(), parent.child(2).button(), parent.child(3).button()};
}

bool 有格子(const engine::Node& 排) {
  return std::ranges::any_of(排.children(), [](const engine::Node& child) { return child.tag() == 格子标签; });
}

}  // namespace

void 阵容UIBaseNew::created() {
  UIBase::created();
  Btn后排 = node().descendant("Btn后排");
  Btn前排 = node().descendant("Btn前排");
  Btn后排选择 = 前四个按钮(Btn后排);
  Btn前排选择 = 前四个按钮(Btn前排);
  for (int 格数 = 1; 格数 <= 4; ++格数)
    物体池::登记模板(格子编号(格数), node().descendant("阵容格子模板" + std::to_string(格数)));
}

void 阵容UIBaseNew::初始化() {
  UIBase::初始化();
  observe(*this, "刷新阵容显示", [this] { 刷新阵容显示(); });
  observe(*this, "选择阵容弟子", [this](int id) { 选择阵容弟子(id); });
  for (int i = 0; i < 4; ++i) {
    Btn后排选择.at(i).setOnClick([this, i] { 打开后排弟子列表(i); });
    Btn前排选择.at(i).setOnClick([this, i] { 打开前排弟子列表(i); });
  }
  刷新阵容显示();
  刷新是否解锁();
  if (阵容选择obj) 阵容选择obj.hide();  // one never opened is hidden already
}

engine::Node 阵容UIBaseNew::选择面板() {
  if (阵容选择obj) return 阵容选择obj;
  阵容选择obj = 部分("阵容选择obj");
  阵容弟子选择 = 阵容选择obj.descendant("阵容弟子选择");
  Btn列表选择 = 前四个按钮(阵容弟子选择);
  for (int i = 0; i < 4; ++i) Btn列表选择.at(i).setOnClick([this, i] { 选择弟子列表(i); });
  return 阵容选择obj;
}

void 阵容UIBaseNew::点击按钮(engine::Button btn) {
  const auto name = btn.name();
  if (name == "BTN_阵容选择确定") 确定上阵();
  else if (name == "BTN_阵容选择返回") {
    选择面板().hide();
    刷新阵容显示();
  }
  UIBase::点击按钮(btn);
}

void 阵容UIBaseNew::刷新是否解锁() {
  if (资源管理器::等级 >= 后排解锁等级) text("TEXT_后排解锁").hide();
}

void 阵容UIBaseNew::打开后排弟子列表(int i) {
  if (资源管理器::等级 < 后排解锁等级) return 弹窗提示("门派等级不够,升级至25级解锁");
  打开弟子选择(-1, i);
}

void 阵容UIBaseNew::打开前排弟子列表(int i) { 打开弟子选择(i, -1); }

void 阵容UIBaseNew::打开弟子选择(int 前排, int 后排) {
  // One of the two is −1, and 确定上阵 tells the row by the other.
  前排当前选择index = 前排;
  后排当前选择index = 后排;
  选择面板().show();
  index选择列表 = -1;
  UIManager::关闭所有按钮显示({Btn列表选择.begin(), Btn列表选择.end()}, 1);
  当前选择弟子id = -1;
  弟子Model::清除阵容选择选中弟子数据();
  刷新弟子列表(-1);
}

void 阵容UIBaseNew::选择弟子列表(int i) {
  index选择列表 = i;
  弟子Model::清除阵容选择选中弟子数据();
  UIManager::点击关闭某个按钮({Btn列表选择.begin(), Btn列表选择.end()}, i, 1);
  当前选择弟子id = -1;
  刷新弟子列表(i);
}

void 阵容UIBaseNew::刷新弟子列表(int i) {
  for (const auto* name : 弟子列表) scrollView(name).hide();
  if (i < 0 || i >= std::ssize(弟子列表)) return;
  scrollView(弟子列表.at(i)).show();
  list(弟子列表.at(i)).Init();
}

void 阵容UIBaseNew::选择阵容弟子(int id) {
  当前选择弟子id = id;
  弟子Model::更改弟子阵容点击选择(id);
  刷新弟子列表(index选择列表);
}

void 阵容UIBaseNew::确定上阵() {
  if (index选择列表 == -1) return 弹窗提示("请选择弟子规格");
  if (当前选择弟子id == -1) return 弹窗提示("请选择弟子上阵,若没有弟子请去酒馆转转");
  auto& model = *阵容Model::instance;
  auto* 排 = 前排当前选择index != -1   ? &model.get前排阵容数据()
             : 后排当前选择index != -1 ? &model.get后排阵容数据()
                                       : nullptr;
  if (!排) return;
  const int index = 前排当前选择index != -1 ? 前排当前选择index : 后排当前选择index;
  // Tested before anything is written, since add当前阵容 overwrites whatever the cells hold.
  if (!model.返回是否可添加弟子(当前选择弟子id, index, *排)) return 弹窗提示("该弟子不满足格子条件");

  const int id = 当前选择弟子id;
  model.add当前阵容(id, index, *排);
  缘分Model::add缘分(id, 弟子Model::get弟子Data(id)->缘分id);
  缘分Model::装备判断缘分是否解锁(id, 缘分解锁类型::装备);
  缘分Model::装备判断缘分是否解锁(id, 缘分解锁类型::武功);
  // Runs after the cells are written and this disciple's fates are added, because its arrival can
  // complete a fate that needs several disciples.
  缘分Model::判断齐上阵是否解锁();

  弹窗提示("满足格子条件");
  弟子Model::set让弟子上阵(id);
  刷新弟子列表(index选择列表);
  刷新阵容显示();
  选择面板().hide();
}

void 阵容UIBaseNew::刷新阵容显示() {
  // Tiles on screen return themselves to the pool first; otherwise the new ones would be laid over
  // them.
  if (有格子(Btn后排) || 有格子(Btn前排)) notify("回收阵容格子显示");
  const auto& model = *阵容Model::instance;
  const auto 排出 = [&](const 阵容Model::阵容行& 阵容, const engine::Node& 排,
                        const std::array<engine::Button, 4>& 格子) {
    int 上一个 = -1;
    for (int i = 0; i < std::ssize(阵容); ++i) {
      const int id = 阵容.at(i).id;
      if (id == -1) continue;
      // A disciple's cells are consecutive, so a repeated id belongs to the same tile: the row 7,
      // 7, −1, 9 gives tiles at 0 and 3.
      if (id != 上一个) 生成指定方格弟子(id, i, 排, 格子);
      上一个 = id;
    }
  };
  排出(model.前排阵容, Btn前排, Btn前排选择);
  排出(model.后排阵容, Btn后排, Btn后排选择);
}

// The tile lies over its n cells, from the top of the first, with the gaps between them.
void 阵容UIBaseNew::生成指定方格弟子(int id, int i, const engine::Node& 排, const std::array<engine::Button, 4>& 格子) {
  const int n = 弟子Model::get弟子格子数量(id);
  const auto 格子obj = 物体池::获取物体对象(格子编号(n));
  const auto& 格 = 格子.at(i);
  const float w = 格.size().x;
  // Cells 100 wide with n = 2 give 100 * 2 + 5 * 2 − 5 = 205, which is two cells and one gap. If
  // the cell is also 100 high, the offset below is (100 − 205) / 2 = −52.5, which lines up the top
  // edges.
  const float h = w * n + 格子间距 * n - 格子间距;
  // Placed relative to its cell first, then moved to the row without shifting on screen; 有格子 looks
  // for tiles among the row's children.
  格子obj.setParent(格);
  格子obj.setSize({w, h});
  格子obj.setPosition({0, (格.size().y - h) / 2});
  格子obj.setParent(排, engine::Node::Keep::PlaceOnScreen);
  格子obj.get<阵容格子按钮C>().阵容格子赋值(id, 格子编号(n));
}

void 阵容格子按钮C::created() {
  const auto 子按钮 = [&](std::string_view name) { return node().child(name).button(); };
  BTN下阵 = 子按钮("BTN下阵");
  BTN格子 = node().button();
  BTN详情 = 子按钮("BTN详情");
  BTN下阵.setOnClick([this] { 弟子下阵(); });
  BTN格子.setOnClick([this] { 切换按钮(); });
  BTN详情.setOnClick([this] { 打开弟子详情(); });
  observe(*this, "回收阵容格子显示", [this] { 回收阵容格子显示(); });
  NotificationCenter::DefaultCenter().AddObserver(
      *this, "关闭其它格子详情和下阵", [this](const Notification& n) { 关闭其它格子详情和下阵(n.data.text()); });
}

// Runs at each enabling, so a tile reused from the pool does not appear with its buttons left
// open.
void 阵容格子按钮C::enabled() { 显示按钮(false); }

void 阵容格子按钮C::显示按钮(bool shown) const {
  BTN下阵.show(shown);
  BTN详情.show(shown);
}

void 阵容格子按钮C::阵容格子赋值(int id, int 编号) {
  id弟子 = id;
  回收编号 = 编号;
  node().child(0).text().set(弟子Model::getId获取当前已有弟子(id)->名字);
}

void 阵容格子按钮C::切换按钮() {
  if (BTN下阵.shown()) return 显示按钮(false);
  显示按钮(true);
  // The id goes along so that this tile, which hears the notification too, stays open.
  if (阵容Model::instance->返回是否可发送关闭其它阵容选择()) notify("关闭其它格子详情和下阵", std::to_string(id弟子));
}

void 阵容格子按钮C::关闭其它格子详情和下阵(const std::string& id) {
  if (id != std::to_string(id弟子)) 显示按钮(false);
}

void 阵容格子按钮C::弟子下阵() {
  // The tile removes itself, so the rows are not redrawn. The cells are emptied before the last
  // call, which judges the fates that need several disciples lined up.
  弟子Model::set让弟子下阵(id弟子);
  回收阵容格子显示();
  阵容Model::instance->通过id让弟子下阵(id弟子);
  缘分Model::RemoveAt缘分(id弟子);
  缘分Model::判断齐上阵是否解锁();
}

void 阵容格子按钮C::打开弟子详情() const { UIManager::instance->OpenUI("阵容弟子详情UI", std::to_string(id弟子)); }

void 阵容格子按钮C::回收阵容格子显示() { 物体池::放回物体对象(回收编号, node()); }
