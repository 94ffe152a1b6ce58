#include "qi/advance/advance_screen.h"

#include "core/ui/atlas.h"
#include "engine/checked.h"
#include "qi/qi_changes.h"

void 真气进阶C::created() {
  UI基类::created();
  observe(*this, "选择消耗真气", [this](int 序号) { 选择消耗真气(序号); });
}

void 真气进阶C::数据填充() {
  真气_ = 真气数据::当前升级真气data;
  if (!真气_) engine::fail("no qi has been chosen to advance");
  选择消耗的真气ID = -1;
  初始化页面();
}

void 真气进阶C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "选择消耗真气按钮") panel("消耗真气面板").show();
  else if (name == "关闭选择消耗按钮") panel("消耗真气面板").hide();
  else if (name == "进阶按钮") 执行进阶();
  else if (name == "查看说明按钮") panel("说明详情").show();
  else if (name == "关闭说明详情按钮") panel("说明详情").hide();
}

void 真气进阶C::初始化页面() const {
  const bool 可进阶 = 真气_->真气进阶等级 < 真气运行Data::最高进阶等级;
  panel("不可进阶面板").show(!可进阶);
  panel("可进阶面板").show(可进阶);
  if (!可进阶) return;

  text("进阶真气name").set(真气_->真气name_不带进阶());
  text("进阶真气进阶等级").set("+{}", 真气_->真气进阶等级);
  text("进阶真气等级").set("等级{}", 真气_->真气等级);
  text("进阶后真气name").set(真气_->真气name_不带进阶());
  text("进阶后真气进阶等级").set("+{}", 真气_->真气进阶等级 + 1);
  text("进阶后真气等级").set("等级{}", 真气_->真气等级);
  for (int 行 = 0; 行 < 3; ++行) {
    画加成行("", 行, "当前加成");
    画加成行("进阶", 行, "进阶加成");
  }
  画消耗真气();
}

// The same line on either side: the prefix names the side's controls, the value what it shows.
void 真气进阶C::画加成行(std::string_view 前缀, int 行, std::string_view 数值) const {
  const auto 名 = [&](std::string_view 控件) { return fmt::format("{}类型{}{}", 前缀, 行, 控件); };
  if (行 > 0) {
    const bool 有 = 真气_->property(fmt::format("类型{}开关", 行)).flag();
    panel(名("开关")).show(有);
    if (!有) return;
  }
  const auto 加成 = 真气_->加成(行);
  panel(名("一级开关")).show(加成.一级属性());
  panel(名("二级开关")).show(!加成.一级属性());
  const auto 图 = 图集C::真气加成图.at(static_cast<int>(加成.类型) - 1);
  image(名(加成.一级属性() ? "一级" : "二级")).set(图);
  text(fmt::format("{}当前加成{}", 前缀, 行)).set(真气_->property(fmt::format("{}{}", 数值, 行)).text());
}

void 真气进阶C::画消耗真气() const {
  const auto 消耗 = 选择消耗的真气ID < 1 ? nullptr : 真气数据::根据ID获取真气(选择消耗的真气ID);
  text("T选择消耗真气").show(!消耗);
  text("消耗真气name").set(消耗 ? 消耗->真气name_不带进阶() : "");
  text("消耗真气进阶等级").set(消耗 ? fmt::format("+{}", 消耗->真气进阶等级) : "");
  text("消耗真气等级").set(消耗 ? fmt::format("等级{}", 消耗->真气等级) : "");
}

void 真气进阶C::选择消耗真气(int 序号) {
  const auto 消耗 = 真气数据::根据序号获取进阶可消耗真气(序号);
  if (消耗->装备的阵容位置 != 真气运行Data::未装备) {
    选择消耗的真气ID = -1;
    return toast("请先卸下真气");
  }
  选择消耗的真气ID = 消耗->唯一ID;
  panel("消耗真气面板").hide();
  初始化页面();
}

void 真气进阶C::执行进阶() {
  if (真气_->真气进阶等级 >= 真气运行Data::最高进阶等级) return toast("真气进阶等级已达到最大");
  if (选择消耗的真气ID == -1) return toast("请选择进阶消耗的真气");
  if (!真气数据::向服务器发送进阶(*真气_, 选择消耗的真气ID)) return;
  选择消耗的真气ID = -1;
  初始化页面();
  UIManager::instance->弹窗提示_特别("恭喜宗主,真气进阶成功!");
}
