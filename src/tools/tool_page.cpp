#include "tools/tool_page.h"

#include <array>

namespace {

constexpr std::array 页{"后台查询", "后台测试", "测试"};

}  // namespace

void 工具页C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  for (const std::string 名字 : 页) {
    if (name == 名字 + "页签") 切换(名字);
  }
}

void 工具页C::切换(const std::string& 选中) {
  for (const std::string 名字 : 页) {
    button(名字 + "页签").setLook("selected", 名字 == 选中);
    node().descendant(名字 + "页").show(名字 == 选中);
  }
}
