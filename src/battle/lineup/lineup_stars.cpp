// The lineup screen's yang and yin seven-star pages.
#include <algorithm>

#include "battle/lineup/lineup_screen.h"
#include "battle/lineup/star_pages.h"
#include "core/net/gateway.h"
#include "core/ui/quality_icon.h"
#include "shell/player/resources.h"

namespace {

using namespace 阵容数据;
using namespace 阵容请求;

// The player level at which each yang slot opens, by slot index: slot 0 at 20, then one more every
// five levels up to slot 6 at 50.
constexpr 每槽位<int> 阳七星解锁等级{20, 25, 30, 35, 40, 45, 50};

// The index must be 0 to 6, since at() throws outside that range.
bool 阳位已解锁(int 位置) { return 资源管理器::等级 >= 阳七星解锁等级.at(位置); }

// A refusal is silent.
bool 办成(结果 回复) { return 回复 == 结果::无回复 ? 网络波动() : 回复 == 结果::成功; }

}  // namespace

void 新阵容C::绑定七星操作() {
  operation("点击阳上阵按钮", [this](int 序号) { 点击阳上阵按钮(序号); });
  operation("强化槽位方法", [this](int 位置) { 强化槽位方法(位置); });
  // No control is bound to these: here the yang slots open by level, and the yin slots cannot be filled.
  operation("向服务器发送解锁阳七星", [this] {
    if (办成(向服务器发送解锁阳七星())) 阳七星页面初始化();
  });
  operation("向服务器发送解锁阴七星", [this] {
    if (办成(向服务器发送解锁阴七星())) 阴七星页面初始化();
  });
}

bool 新阵容C::七星按钮(const std::string& name) {
  // A name that matches none of these gives false, so the caller can tell that the button was not
  // handled here.
  if (name == "阳七星tab") 阳七星页面初始化();
  else if (name == "退出阳七星") 退出阳七星();
  else if (name == "阳七星强化按钮") 初始化阳七星强化页面();
  else if (name == "关闭强化槽位") panel("阳七星强化面板").hide();
  else if (name == "确认强化结果") panel("阳七星强化结果面板").hide();
  else if (name == "查看阳七星说明按钮") panel("阳七星说明详情").show();
  else if (name == "关闭阳七星说明详情按钮") panel("阳七星说明详情").hide();
  else if (name == "阴七星tab") 阴七星页面初始化();
  else if (name == "退出阴七星") panel("阴七星面板").hide();
  else return false;
  return true;
}

void 新阵容C::阳七星页面初始化() {
  panel("阳七星面板").show();
  需要重新读取阳七星数据.refresh(向服务器读取阳七星信息);
  for (int i = 0; i < 槽位数; ++i) {
    const int id = 阳七星ID数组.at(i);
    // The disciple is shown only if the level opens the slot and the id is neither 0 nor 44. The
    // join button stays visible on a locked slot too, where pressing it only brings the notice in
    // 点击阳上阵按钮.
    const bool 有人 =
        显示图标(fmt::format("阳七星品质图{}", i), 通用品质图显示::弟子, id, 阳位已解锁(i) && 七星有弟子(id));
    button(fmt::format("阳七星上阵按钮{}", i)).show(!有人);
    text(fmt::format("阳七星解锁提示{}", i)).set(阳位已解锁(i) ? "" : fmt::format("{}级解锁", 阳七星解锁等级.at(i)));
  }
  七星页面::填充阳七星加成(*this);
}

void 新阵容C::退出阳七星() {
  panel("阳七星面板").hide();
  // Otherwise the shared chooser would still be aimed at a yang slot after this page is gone.
  阳state = false;
}

void 新阵容C::阴七星页面初始化() {
  panel("阴七星面板").show();
  需要读取阴七星数据.refresh(向服务器读取阴七星信息);
  七星页面::填充阴七星(*this);
}

void 新阵容C::点击阳上阵按钮(int 序号) {
  if (!阳位已解锁(序号)) return toast("阵容位尚未解锁");
  // Set before the shared replacement path starts, so that the choice goes to a yang slot. 序号 is
  // the plain index 0 to 6, not the slot code 10 to 16.
  阳state = true;
  换人方法(序号);
}

void 新阵容C::点击使选中弟子上阵阳七星(const 弟子newData& 上阵弟子_) {
  // Choosing the disciple who already stands in this slot sends nothing and leaves the chooser
  // open.
  if (上阵弟子_.唯一ID == 阳七星ID数组.at(当前上阵pos)) return;
  if (上阵弟子_.已上阵()) return toast("该角色已在阵上");
  if (!办成(向服务器发送阳七星上阵弟子(上阵弟子_.唯一ID, 当前上阵pos))) return;
  panel("弟子选择").hide();
  阳七星页面初始化();
  // Besides raising the yang reread flag, this fetches the panel values, so it has to come before
  // the detail is painted again.
  变阵处理();
  显示弟子详情(弟子所在位置);
}

void 新阵容C::初始化阳七星强化页面() {
  // Any slot may be filled first, so the page refuses only a formation with nobody in it.
  if (std::ranges::none_of(阳七星ID数组, 七星有弟子)) return toast("助力阵还未上阵灵兽，无法强化");
  panel("阳七星强化面板").show();
  text("T七星令").set(七星页面::七星令数量());
  for (int i = 0; i < 槽位数; ++i) {
    const int id = 阳七星ID数组.at(i);
    panel(fmt::format("阳强化{}", i)).show(七星有弟子(id));
    显示图标(fmt::format("阳七星强化品质图{}", i), 通用品质图显示::弟子, id, 七星有弟子(id));
    text(fmt::format("{}号位加成强化", i)).set(阳七星_各号位加成.at(i));
    text(fmt::format("T槽位加成{}", i)).set("{}%", 阳七星_加成系数.at(i));
  }
}

void 新阵容C::强化槽位方法(int 位置) {
  // Taken before the request, because the result panel shows the difference: 12 before and 15
  // after reads +3%.
  const int 原系数 = 阳七星_加成系数.at(位置);
  // Both limits are tested before anything is sent, the cap first, so a full slot says so even
  // when no tokens are left.
  if (原系数 >= 阳七星系数上限) return toast("当前已强化到最大");
  if (七星页面::七星令数量() < 1) return toast("七星令不足");
  if (!办成(向服务器发送强化阳七星(位置))) return;

  七星页面::显示强化结果(*this, 位置, 原系数);
  初始化阳七星强化页面();
  阳七星页面初始化();
  显示弟子详情(弟子所在位置);
}
