/*
 * Shows an art's refinement level, its attribute lines and the stock of insight points, and raises
 * the level by one request at a time. The cost is checked locally before sending; the answer's
 * level and remaining points then replace the local ones, and the whole page is filled again from
 * the record.
 */
#include "equipment/art_growth/refinement_screen.h"

#include "battle/lineup/lineup_store.h"
#include "core/net/answer.h"
#include "core/ui/quality_icon.h"
#include "details/art_detail.h"
#include "equipment/art_growth/bonus_panels.h"
#include "equipment/arts/art_store.h"
#include "shell/bag/bag_store.h"

namespace {

using 武功Config::心得类型;

constexpr int 精研满级 = 25;
constexpr std::array 精研加成面板{"一级面板属性Obj", "二级面板属性Obj", "百分比属性Obj"};

struct 库存格 {
  心得类型 类型;
  const char* 图标;
  const char* 数量;
};

// Ties each kind of insight points to the controls for its icon and its amount.
constexpr 库存格 各库存[] = {
    {心得类型::攻, "库存进攻", "库存进攻心得"},    //
    {心得类型::防, "库存防御", "库存防御心得"},    //
    {心得类型::内, "库存法力", "库存内力心得"},    //
    {心得类型::内血, "库存法血", "库存内血心得"},  //
    {心得类型::攻血, "库存攻血", "库存攻血心得"},  //
    {心得类型::防血, "库存防血", "库存防血心得"},
};

}  // namespace

void 精研C::数据填充() {
  if (!data) return 关闭页面();
  // The page of a fully refined art is built the first time one is shown, before the record fills the page.
  const bool 满级 = data->now精研等级 >= 精研满级;
  满级 ? panel("满级页面").show() : 收起面板("满级页面");
  panel("未满级页面").show(!满级);
  执行填充(*data);
  text("武功名字").set(武功Config::查看元数据(data->Id).武功名字);
  text("now精研等级2").set(data->now精研等级);
  text("next精研等级").set(data->now精研等级 + 1);
  显示加成面板(*this, data.get(), 一级加成面板, {""});
  显示加成面板(*this, data.get(), 二级加成面板, {""});
  if (满级) {  // the lines of the full page
    // The copies with this suffix sit on the full page, so they are named only once it has been
    // built.
    显示加成面板(*this, data.get(), 一级加成面板, {"1"});
    显示加成面板(*this, data.get(), 二级加成面板, {"1"});
  }
  显示加成面板(*this, data.get(), 精研加成面板, {""});
  icon("精研所需心得").初始化(通用品质图显示::道具, 武功数据C::根据类型品质获得心得id(data->心得类型(), data->品质()));
  填充库存();
}

void 精研C::填充库存() const {
  for (const auto& 格 : 各库存) {
    // The stock is that of the shown art's own quality, for each kind in the table.
    const int 道具 = 武功数据C::根据类型品质获得心得id(格.类型, data->品质());
    icon(格.图标).初始化(通用品质图显示::道具, 道具);
    text(格.数量).set(":{}", 背包config::根据ID获取背包道具数量(道具));
  }
}

void 精研C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  if (btn.name() == "精研按钮") 精研();
  else if (btn.name() == "关闭按钮" && 查看武功详情C::instance) 查看武功详情C::instance->展示初始化();
}

void 精研C::精研() {
  if (!武功数据C::判断心得是否满足(data->心得类型(), data->品质(), data->下级需求心得num()))
    return toast("剩余心得数量不足");
  向服务器发送精研();
}

void 精研C::向服务器发送精研() { 精研返回处理(服务器请求C::提交byte(Frame(192).i64(data->唯一ID).u8(0))); }

void 精研C::精研返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,仙法精研未成功,请稍后重试!")) return;
  const int 等级 = reply.u16();
  const int 剩余心得 = reply.i32();

  data->now精研等级 = 等级;
  // The answer carries what is left, not what was spent.
  武功数据C::更新心得(data->心得类型(), data->品质(), 剩余心得);
  toast("精研成功");
  if (data->已穿戴()) 阵容数据::需要重新读取面板数据 = true;
  // Filling everything again also switches to the full page when the answer brings level 25.
  数据填充();
}
