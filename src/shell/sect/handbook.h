// The two books of help: the sect page's panel of sixteen pages, and the tabbed screen behind the top bar's book.
#pragma once

#include <string>
#include <vector>

#include "core/ui/screen.h"

class 掌门宝典 : public engine::Component {
 public:
  struct 宝典信息 {
    int 所属分页 = 0;
    std::string 标题, 副标题;
    std::vector<std::string> 内容组;
  };
  static const std::vector<宝典信息> 宝典列表;

 private:
  void created() override;
  void enabled() override;

  void 生成条目(int id);
  void CreatInfo(int id);
  void 关闭本页面();

  Node 分页1, 分页2, 详情页;
};

class 掌门宝典C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void 选择分页(const std::string& 所选);
};
