// Naming the sect: for the first time at the end of the opening story, or anew with a token from the bag.
#pragma once

#include <optional>
#include <string>

#include "core/net/reply.h"
#include "core/ui/screen.h"

class 门派起名C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button button) override;

 private:
  void 起名方法();
  void 起名接口(const std::string& 名字);
  void 起名返回处理(Reply reply, const std::string& 名字);
  void 起名完成(const std::string& 名字, std::optional<int> 初始弟子);
  void 改名接口(const std::string& 名字);
  void 改名返回处理(Reply reply, const std::string& 名字);
  void 初始选择方法(int index);
  void 初始选择返回处理(Reply reply);
  void 结束剧情();
};
