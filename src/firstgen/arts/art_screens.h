// The older art list, from which an art is chosen for its other pages, and the comprehension page that levels one.
#pragma once

#include <string>
#include <vector>

#include "core/ui/older/older_screen.h"
#include "core/ui/older/scroll_data.h"
#include "equipment/arts/art_record.h"

namespace 旧版武功 {

// "金色", "紫色", "蓝色" or "橙色".
std::string 品质名字(品质 武功品质);
// The rows of the art list: every owned art by its unique id, with a gold mark on the chosen one.
std::vector<ScrollData> 转化武功UI列表();

}  // namespace 旧版武功

class 武功UIBaseNew : public UIBase {
 protected:
  void 初始化() override;
  void 刷新列表() override;
  void 点击按钮(engine::Button btn) override;

 private:
  void 初始化刷新();
  void 武功UI选择当前武功(int id);
  // Opens that page with the chosen art, once the art passes the check.
  void 打开(const std::string& 页面, bool 只限甲级Buff, const std::string& 未选择, const std::string& 不符合);
  void 分解武功();
  void 确认分解武功();

  int id当前获得武功 = -1;
};

class 参悟UIBaseNew : public UIBase {
 protected:
  void created() override;
  void 初始化(const std::string& info) override;
  void 点击按钮(engine::Button btn) override;

 private:
  void 刷新页面();
  void 自动添加();
  void 参悟();
  void 放回参悟武功();

  engine::Text T武功名字, T武功品质, T武功等级, T当前进度, T升级需求, T参悟银两, T已有参悟经验;
  engine::Image Img经验条;
  engine::Node 参悟武功Content, 参悟武功行;
  int id当前武功获得 = 0;
  武功运行Data data武功;
  bool 是否添加参悟武功 = false;
  int add经验 = 0;
};
