// The earlier lineup screen, kept beside the grid: its lineup records, and for a record without a disciple the
// disciples that are not lined up. It answers no press, and its template closes it.
#pragma once

#include <string>
#include <vector>

#include "core/ui/older/older_screen.h"

class 阵容UIBase : public UIBase {
 public:
  // Its lineup records, one row each.
  static std::vector<ScrollData> 转化阵容记录List();

 protected:
  void created() override;
  void 初始化() override;
  void 点击按钮(engine::Button btn) override;

 private:
  void 人物信息展示(const std::string& id);

  std::string 当前阵容id;
};

// The page number over the earlier screen's pages, and the page that its buttons choose; a press on it logs that.
class 头像点击C : public engine::Component {
 protected:
  void created() override;
  void started() override;

 private:
  engine::Text pageNumber;
  int pageNum = 0;
};
