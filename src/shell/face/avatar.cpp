/*
 * Draws a face from eight numbers. 设置头像数据 picks the body by sex and then, in each part's group
 * under that body, leaves one variant visible and hides its siblings. The player's own numbers
 * come from the resource store.
 */
#include "shell/face/avatar.h"

#include "core/util/math_tools.h"
#include "shell/player/resources.h"

玩家头像C::头像数据 玩家头像C::自己的头像() {
  using namespace 资源管理器;
  return {相貌性别, 脸型序号, 眼睛序号, 眉毛序号, 头发序号, 鼻子序号, 嘴巴序号, 胡子序号};
}

void 玩家头像C::设置头像数据(头像数据 数据) const {
  const bool 随机生成 = 数据.front() == 随机;
  const int 性别 = 随机生成 ? engine::random().range(男, 女 + 1) : 数据.front();
  node().child("男身体").show(性别 == 男);
  // The female body waits to be built, hidden, until a female face is shown.
  if (性别 != 男 || !node().partsWaiting()) node().child("女身体").show(性别 != 男);
  // Slot 0 of the data is the sex, so part 3, 头发, reads 数据.at(4).
  for (int 部位 = 0; 部位 < engine::count(部位名); ++部位) {
    const auto 组 = 样式组(性别, 部位);
    int 序号 = 随机生成 ? 随机样式(性别, 部位) : 数据.at(部位 + 1);
    if (序号 < 0 || 序号 >= 组.childCount()) 序号 = 0;
    for (int i = 0; const auto& 样式 : 组.children()) 样式.show(i++ == 序号);
  }
}

int 玩家头像C::随机样式(int 性别, int 部位) const {
  return QRTM::数学工具::通用随机数(0, 样式组(性别, 部位).childCount());
}

engine::Node 玩家头像C::样式组(int 性别, int 部位) const {
  return node().child(fmt::format("{0}身体/{0}{1}组", 性别名(性别), 部位名.at(部位)));
}
