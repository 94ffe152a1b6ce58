/*
 * Shows what each star of a disciple brings, and carries a breakthrough from the confirmation
 * panel to the redrawn page. 数据填充 picks the record by 查看类型: the roster's selection, an owned
 * disciple by id, or none for a preview. 弟子_ then decides what works, since the cost, the toggle
 * and the breakthrough need a record, while the star table and the way to the nature screen need
 * just an id. Costs shown here are estimates from local stocks.
 */
#include "disciples/breakthrough/breakthrough_screen.h"

#include "core/ui/atlas.h"
#include "core/ui/quality_icon.h"
#include "data/awakening_table.h"
#include "data/disciple_table.h"
#include "disciples/roster/roster_screen.h"
#include "shell/bag/bag_store.h"
#include "shell/home/home_screen.h"

using 弟子突破::最高突破数;

void 弟子突破C::打开(查看 类型, int ID) {
  // Both statics are written before the screen opens, because 数据填充 chooses its record by them.
  查看类型 = 类型;
  弟子ID = ID;
  UIManager::instance->OpenUI_不关闭其他UI("弟子突破");
}

void 弟子突破C::初始化(int ID) {
  弟子ID = ID;
  if (isEnabled()) 数据填充();
}

void 弟子突破C::数据填充() {
  // Cleared first so that a preview does not keep the record of the disciple shown before.
  弟子_ = nullptr;
  if (查看类型 == 已拥有) 弟子_ = 新弟子数据C::根据唯一ID获取弟子(弟子ID);
  else if (查看类型 != 列表所选) 初始化预览页面();
  else 弟子_ = 弟子UIC::选中弟子();

  button("突破").show(弟子_ != nullptr);
  if (!弟子_) return;
  执行填充(*弟子_);
  初始化页面属性();
}

void 弟子突破C::初始化页面属性() const {
  填充各星加成(弟子_->唯一ID);
  text("拥有弟子魂魄").set("拥有{}魂魄:{}", 弟子_->弟子名字_无颜色(), 现有材料().魂魄);
  text("当前潜力").set("剩余潜力:{}", 弟子_->弟子剩余潜力);
  panel("进化进度").show();
  // With 2 stars, children 0 and 1 are lit and the masks from 2 to 5 stay on.
  for (int i = 0; i < 最高突破数; ++i) {
    panel("星父物体").child(i).child(0).show(i < 弟子_->突破数);
    panel(fmt::format("遮罩{}", i)).show(i >= 弟子_->突破数);
  }
}

void 弟子突破C::初始化预览页面() const {
  填充各星加成(弟子ID);
  text("拥有弟子魂魄").set("");
  text("当前潜力").set("");
  panel("进化进度").hide();
}

void 弟子突破C::填充各星加成(int ID) const {
  constexpr int 二级属性首图 = 4;
  const auto& 行 = GameConfig::get弟子元Data(ID);
  text("弟子名字").set(行.名字);
  icon("品质图").初始化(通用品质图显示::弟子, ID);

  // The order is health, attack, defence, inner force, then health again for the fifth star.
  // Indexes 1 to 3 have to stay in this order, because 标签 picks from them below.
  const std::array 成长{行.额外血量成长, 行.额外攻击成长, 行.额外防御成长, 行.额外内力成长, 行.额外血量成长};
  for (int i = 0; i < engine::count(成长); ++i) text(fmt::format("T额外成长{}", i)).set("+{}", 成长.at(i));
  // The last star raises what the disciple is best at.
  if (const int 标签 = GameConfig::get弟子基础成长Data(ID).攻防内标签; 标签 >= 1 && 标签 <= 3) {
    // A label of 2 takes 成长.at(2), the defence growth, for the sixth star.
    image("额外加成6级").set(图集C::真气加成图.at(标签));
    text("T额外成长5").set("+{}", 成长.at(标签));
  }

  const auto& 天性 = GameConfig::弟子觉醒config;
  for (int i = 0; const auto& [类型, 值] : 行.二级属性槽位()) {
    // The secondary pictures start at index 4 of the same atlas table, so a type with value 0 uses
    // picture 4.
    image(fmt::format("额外二级{}", i)).set(图集C::真气加成图.at(二级属性首图 + static_cast<int>(类型)));
    text(fmt::format("T额外二级{}", i)).set("+{}", 值);
    text(fmt::format("T天性词条{}", i)).set(天性.contains(ID) ? 天性.at(ID).词条描述.at(i) : "");
    ++i;
  }
}

弟子突破::消耗 弟子突破C::现有材料() const {
  return {新弟子数据C::查询弟子魂魄数量byID(弟子_->唯一ID),
          背包config::获取道具数量(弟子突破::万能精华ID(弟子_->唯一ID))};
}

void 弟子突破C::填充消耗() const {
  const int 所需 = 弟子突破::所需魂魄(弟子_->唯一ID, 弟子_->突破数);
  // If 20 are needed and there are 12 souls and 5 essence, the split is 12 and 5, and the page
  // reports 3 still missing.
  const auto [魂魄, 精华] = 弟子突破::分摊(所需, 现有材料(), 优先使用魂魄精华);
  const bool 金色 = 弟子_->品质() == static_cast<int>(品质::金色);
  text("突破需要魂魄").set("本次突破需要魂魄:{}", 所需);
  text("消耗弟子魂魄").set("消耗{}魂魄:{}", 弟子_->弟子名字(), 魂魄);
  text("消耗等级魂魄精华").set("消耗{}级万能精华:{}", 金色 ? "甲" : "乙", 精华);
  text("T还差魂魄").set("还差{}个魂魄", 所需 - 魂魄 - 精华);
  text("T还差魂魄").show(魂魄 + 精华 < 所需);
}

void 弟子突破C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  // The first two buttons work without a record. The test for 弟子_ stands before the rest because
  // their handlers dereference it.
  if (name == "天性按钮") 打开天性();
  else if (name == "关闭突破确认提示按钮") panel("突破确认提示").hide();
  else if (!弟子_) return;
  else if (name == "突破") 询问突破();
  else if (name == "优先使用等级魂魄精华按钮") 切换优先精华();
  else if (name == "确认突破按钮") 执行突破();
}

void 弟子突破C::询问突破() const {
  if (弟子_->突破数 >= 最高突破数) return toast("灵兽已进化满");
  填充消耗();
  panel("突破确认提示").show();
}

void 弟子突破C::切换优先精华() {
  优先使用魂魄精华 = !优先使用魂魄精华;
  image("优先使用魂魄精华").show(优先使用魂魄精华);
  // The preference changes the split, so the open confirmation has to be filled again.
  填充消耗();
}

// The true cost is the server's to work out.
void 弟子突破C::执行突破() const {
  // Stops only when there is no material at all; a partial shortage still goes to the server,
  // which can refuse it.
  if (const auto [魂魄, 精华] = 现有材料(); 魂魄 + 精华 < 1) return toast("魂魄不足啦");
  if (!弟子突破::向服务器发送突破(弟子_->唯一ID, 优先使用魂魄精华)) return;
  panel("突破确认提示").hide();
  // The reply handler has updated the store by now, so the stars, potential and souls are drawn
  // from the new values.
  初始化页面属性();
  icon("品质图").node().punchScale(0.2f, 0.4s);
  主页面C::instance->刷新背包红点();
}

void 弟子突破C::打开天性() const {
  // A preview has no record, so its id comes from the static.
  const int ID = 弟子_ ? 弟子_->唯一ID : 弟子ID;
  if (!GameConfig::弟子觉醒config.contains(ID)) return toast("该灵兽还未开放天性!");
  UIManager::instance->OpenUI_不关闭其他UI("天性", std::to_string(ID));
}
