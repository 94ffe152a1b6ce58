/*
 * Shows the artifacts, with a repair panel and an effects panel for the one chosen. 操作数据源单行 sets
 * 当前神器Data, which both panels and the upgrade use, so a row must be chosen before them. The list
 * is read from the server until one read succeeds, and after that upgrades change its records in
 * place.
 */
#include "disciples/artifacts/artifact_screen.h"

#include "core/ui/paged_list.h"
#include "data/item_table.h"
#include "shell/bag/bag_store.h"

namespace {

constexpr auto 效果激活颜色 = Color::rgb(0, 0, 0), 效果未激活颜色 = Color::rgb(129, 129, 129);

// By stat code, from 1.
constexpr std::array 属性名{"血量", "攻击", "防御", "内力", "暴击", "防暴", "命中", "闪避", "格挡", "破招"};

}  // namespace

void 神器C::数据填充() {
  if (读取过神器信息) return;
  const auto 神器 = 向服务器读取神器信息();
  // After a failed read the flag stays false, so the next fill asks again, and the old list is
  // kept.
  读取过神器信息 = 神器.has_value();
  if (神器) 神器List = *神器;
}

void 神器C::操作数据源单行(int ID, int 操作序号) {
  UI基类::操作数据源单行(ID, 操作序号);
  当前神器Data = 神器List.at(ID);
  if (操作序号 == 0) 修复神器方法();
}

void 神器C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  // The last character is the fragment's index: "升级碎片2" gives 2. This holds for single digits,
  // which is enough for indexes 0 to 3.
  if (name.starts_with("升级碎片")) 升级残片(name.back() - '0');
  else if (name == "关闭神器修复按钮") panel("神器修复面板").hide();
  else if (name == "查看效果说明") 初始化神器效果面板();
  else if (name == "关闭效果说明按钮") panel("效果说明面板").hide();
}

void 神器C::修复神器方法() const {
  const auto& 神器 = *当前神器Data;
  const int 碎片ID = 神器.元数据().对应碎片的道具ID;
  const auto& 碎片名 = GameConfig::get道具元Data(碎片ID).名字;

  panel("神器修复面板").show();
  text("T神器名字").set(神器.神器名字());
  text("T神器碎片剩余").set("剩余{}:{}", 碎片名, 背包config::获取道具数量(碎片ID));
  text("T神器修复等级").set("当前修复等级:{}", 神器.神器等级());
  // Each artifact has a panel of its own name, and showing one must hide the others.
  for (const auto& [id, 行] : GameConfig::神器config) panel(行.神器名字).show(id == 神器.ID);
  for (int i = 0; i < 神器Data::残片数; ++i) {
    const auto 所需 = 神器.获取升级所需碎片(神器.残片等级.at(i));
    text(fmt::format("T碎片等级{}", i)).set(神器.残片等级.at(i));
    text(fmt::format("T消耗名字{}", i)).set(所需 ? fmt::format("消耗{}:", 碎片名) : "已满级");
    text(fmt::format("T碎片升级所需{}", i)).set(所需 ? std::to_string(*所需) : "");
  }
}

void 神器C::升级残片(int 位置) const {
  if (!当前神器Data->升级残片方法(位置)) return;
  list().刷新页面();
  修复神器方法();
}

void 神器C::初始化神器效果面板() const {
  const auto& 神器 = *当前神器Data;
  panel("效果说明面板").show();
  text("T效果说明神器名字").set(神器.神器名字());
  text("神器等级").set(神器.神器等级());
  for (int 属性 = 1; const std::string 名 : 属性名) {
    // The code advances for every name, including stats that are hidden, so 属性名 has to stay in
    // code order.
    const auto 加成 = 神器.属性加成(属性++);
    panel(名 + "加成Obj").show(加成.has_value());
    if (加成) text("T" + 名 + "加成").set(*加成);
  }

  const auto& 效果 = 神器.元数据().效果说明;
  for (int i = 0; const auto& 行 : panel("神器效果父物体").children()) {
    行.show(i < engine::count(效果));
    if (行.shown()) 行.text().set(效果.at(i));
    行.text().setColor(i++ < 神器.神器等级() ? 效果激活颜色 : 效果未激活颜色);
  }
}
