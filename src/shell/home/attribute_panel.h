// The main page's glance at one disciple of the lineup: its panel values, in four tabs.
#pragma once

#include <memory>

#include "disciples/disciple_record.h"
#include "engine/component.h"

class 主页属性面板 : public engine::Component {
 protected:
  void created() override;

 private:
  void 打开弟子属性面板(int index);
  void 初始化弟子一级属性面板();
  void 初始化弟子二级属性面板();
  void 初始化弟子透击属性面板();
  void 初始化弟子三才属性面板();
  void 切换分页(std::string_view 分页);

  std::shared_ptr<弟子newData> 当前查看弟子_;
};
