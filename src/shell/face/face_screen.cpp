/*
 * Holds the chosen sex and one variant index per part, and keeps the preview face in step with
 * them. Taps on a variant table arrive through the operations set up in created, the other buttons
 * through 点击按钮, and a changed choice is drawn by 显示脸. Confirming uploads the choices and, on
 * success, opens the naming page.
 */
#include "shell/face/face_screen.h"

#include "core/net/gateway.h"

namespace {

constexpr int 男 = 玩家头像C::男, 女 = 玩家头像C::女;
constexpr int 部位数 = 玩家头像C::部位名.size();

std::string 部位按钮(int 部位) { return fmt::format("选择{}按钮", 玩家头像C::部位名.at(部位)); }

}  // namespace

void 捏脸C::created() {
  UI基类::created();
  for (int 部位 = 0; 部位 < 部位数; ++部位)
    operation(fmt::format("{}组选择", 玩家头像C::部位名.at(部位)), [this, 部位](int 序号) { 选择样式(部位, 序号); });
}

void 捏脸C::数据填充() {
  切换性别方法(男);
  // 切换性别方法 returns at once if 男 is already current, so the fixed face is set here too.
  初始化固定捏脸();
}

void 捏脸C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "选择男按钮") 切换性别方法(男);
  else if (name == "选择女按钮") 切换性别方法(女);
  else if (name == "随机按钮") 随机捏脸方法();
  else if (name == "确认捏脸按钮") 上传捏脸数据();
  for (int 部位 = 0; 部位 < 部位数; ++部位) {
    if (name == 部位按钮(部位)) 选择部位切换方法(部位);
  }
}

void 捏脸C::切换性别方法(int 性别) {
  if (性别 == 当前性别) return;
  // Stored before the calls below, which look up tables and draw variants by the current sex.
  当前性别 = 性别;
  button("选择男按钮").setLook("selected", 性别 == 男);
  button("选择女按钮").setLook("selected", 性别 != 男);
  收起(玩家头像C::性别名(性别 == 男 ? 女 : 男) + "选择表");
  建出(玩家头像C::性别名(性别) + "选择表").show();
  text("T胡子").set(性别 == 男 ? "胡子" : "配饰");
  选择部位切换方法(头发);
  if (性别 == 男) 初始化固定捏脸();
  else 随机捏脸方法();
}

void 捏脸C::选择部位切换方法(int 部位) {
  当前捏脸部位 = 部位;
  for (int i = 0; i < 部位数; ++i) {
    if (i != 部位) 收起(选择表名(当前性别, i));
    button(部位按钮(i)).setLook("selected", i == 部位);
  }
  const auto 表 = 建出(选择表名(当前性别, 部位));
  // 显示脸 marks only tables already built, so one built just now gets its mark here.
  表.setLook("chosen", 样式序号.at(部位));
  表.show();
}

void 捏脸C::选择样式(int 部位, int 序号) {
  // 随机 is resolved to a real index before it is stored, because the stored value is what gets
  // uploaded.
  样式序号.at(部位) = 序号 == 玩家头像C::随机 ? 头像().随机样式(当前性别, 部位) : 序号;
  显示脸();
}

void 捏脸C::初始化固定捏脸() {
  样式序号 = {0, 4, 2, 7, 5, 5, 5};
  显示脸();
}

void 捏脸C::随机捏脸方法() {
  for (int 部位 = 0; 部位 < 部位数; ++部位) 选择样式(部位, 玩家头像C::随机);
}

void 捏脸C::上传捏脸数据() const {
  Frame 请求(255, 100);
  // The order sent is the seven variants by part, then the sex, then a zero byte.
  for (const int 序号 : 样式序号) 请求.u8(序号);
  if (!回复成功(服务器请求C::提交byte(请求.u8(当前性别).u8(0)))) return;
  UIManager::instance->OpenUI("门派起名");
}

void 捏脸C::显示脸() const {
  玩家头像C::头像数据 数据{当前性别};
  // The sex stays in slot 0: the fixed male face becomes {1, 0, 4, 2, 7, 5, 5, 5}.
  std::ranges::copy(样式序号, 数据.begin() + 1);
  头像().设置头像数据(数据);
  for (int 部位 = 0; 部位 < 部位数; ++部位) {
    const auto 名字 = 选择表名(当前性别, 部位);
    if (已建表.contains(名字)) node().child(名字).setLook("chosen", 样式序号.at(部位));
  }
}

const 玩家头像C& 捏脸C::头像() const { return node().descendant("玩家头像").get<玩家头像C>(); }

std::string 捏脸C::选择表名(int 性别, int 部位) {
  const auto 性别名 = 玩家头像C::性别名(性别);
  return fmt::format("{0}选择表/{0}{1}选择表", 性别名, 玩家头像C::部位名.at(部位));
}

Node 捏脸C::建出(const std::string& 表名) {
  已建表.insert(表名);
  return node().child(表名);
}

void 捏脸C::收起(const std::string& 表名) const {
  if (已建表.contains(表名)) node().child(表名).hide();
}
