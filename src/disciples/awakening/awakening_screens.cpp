/*
 * Shows the entries of a nature with their costs and activates them through a 弟子觉醒 model. Both
 * screens settle 查看弟子ID and then call 读取并显示, which builds a new model, asks the server, and has
 * the subclass draw the changing parts in 初始化页面. A successful activation repeats just that last
 * step, from the values that the model has updated.
 */
#include "disciples/awakening/awakening_screens.h"

#include "core/ui/quality_icon.h"
#include "data/awakening_table.h"
#include "data/disciple_table.h"
#include "disciples/disciple_store.h"

using GameConfig::弟子觉醒config;

namespace {

constexpr int 词条数 = 弟子觉醒::觉醒令需求.size();
constexpr auto 激活颜色 = Color::rgb(0, 0, 0), 未激活颜色 = Color::rgb(129, 129, 129);

}  // namespace

void 觉醒页面基类::初始化(int ID) {
  查看弟子ID = ID;
  if (isEnabled()) 数据填充();
}

void 觉醒页面基类::读取并显示() {
  // The result is not checked: after a failed read the page shows the count from the owned record,
  // or 0, and 0 tokens. The id must have a row in 弟子觉醒config, since at() below throws without one;
  // the callers see to that.
  觉醒.emplace(查看弟子ID).向服务器读取弟子觉醒信息();
  for (int i = 0; i < 词条数; ++i) {
    text(fmt::format("词条标题{}", i)).set(弟子觉醒::词条标题.at(i));
    text(fmt::format("词条描述{}", i)).set(弟子觉醒config.at(查看弟子ID).词条描述.at(i));
    text(fmt::format("所需觉醒{}", i)).set(弟子觉醒::觉醒令需求.at(i));
  }
  初始化页面();
}

void 觉醒页面基类::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  for (int i = 0; i < 词条数; ++i) {
    // Buttons count from 0 and entries from 1, so 激活按钮0 asks for entry 1. 觉醒 is empty until the
    // first fill.
    if (btn.name() == fmt::format("激活按钮{}", i) && 觉醒 && 觉醒->激活词条方法(i + 1)) 初始化页面();
  }
}

void 弟子觉醒C::数据填充() {
  if (查看弟子ID == -1) return;
  const auto 弟子_ = 新弟子数据C::根据唯一ID获取弟子(查看弟子ID);
  if (!弟子_ || !弟子觉醒config.contains(查看弟子ID)) {
    关闭页面();
    return toast("该灵兽还未开放觉醒!");
  }
  执行填充(*弟子_);
  读取并显示();
}

void 弟子觉醒C::初始化页面() {
  for (int i = 0; i < 词条数; ++i) {
    const bool 已激活 = i < 觉醒->弟子觉醒重数;
    text(fmt::format("T激活文字{}", i)).set(已激活 ? "已激活" : "激活");
    text(fmt::format("所需觉醒{}", i)).show(!已激活);
    text(fmt::format("词条描述{}", i)).setColor(已激活 ? 激活颜色 : 未激活颜色);
  }
  text("现有觉醒令").set("现有{}觉醒令:{}", 新弟子数据C::已拥有弟子(查看弟子ID).弟子名字(), 觉醒->弟子觉醒令num);
}

void 弟子天性C::created() {
  觉醒页面基类::created();
  operation("查看弟子天性", [this] { 查看弟子天性(); });
  // The id becomes the item's node name, which 查看弟子天性 and 初始化页面 turn back into a number.
  for (const auto& [id, 天性] : 弟子觉醒config) {
    const auto 条目 = node().descendant("条目模板").clone(panel("弟子条目"));
    条目.setName(std::to_string(id));
    条目.show();
    条目.child("头像").get<通用品质图显示>().初始化(通用品质图显示::弟子, id);
  }
}

void 弟子天性C::数据填充() {
  // An id that the table lacks falls back to the first row, so the table must not be empty.
  if (!弟子觉醒config.contains(查看弟子ID)) 查看弟子ID = 弟子觉醒config.begin()->first;
  弟子觉醒::向服务器读取觉醒信息(查看弟子ID, 弟子觉醒情况);
  读取并显示();
}

void 弟子天性C::查看弟子天性() {
  const int id = std::stoi(Button::lastPressed().name());
  if (id == 查看弟子ID) return;
  查看弟子ID = id;
  读取并显示();
}

void 弟子天性C::初始化页面() {
  text("弟子名字").set(GameConfig::获取弟子元数据_名字带颜色_深色(查看弟子ID));
  text("现有魂魄").set("现有魂魄:{}", 新弟子数据C::查询弟子魂魄数量byID(查看弟子ID));
  text("现有觉醒令").set("现有觉醒令:{}", 觉醒->弟子觉醒令num);

  // The model is newer than the list read in 数据填充, above all after an activation, so its count
  // goes into the map before the items are drawn from it.
  弟子觉醒情况[查看弟子ID] = 觉醒->弟子觉醒重数;
  for (const auto& 条目 : panel("弟子条目").children()) {
    const int id = std::stoi(条目.name());
    const int 重数 = 弟子觉醒情况.contains(id) ? 弟子觉醒情况.at(id) : 0;
    条目.setLook("chosen", id == 查看弟子ID);
    条目.text("重数").set(重数 > 0 ? fmt::format("{}重", 重数) : "");
  }
}
