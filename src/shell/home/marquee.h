// What the main page's marquee says: the server's news of other players' gains or, without any, a tip.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/net/reply.h"

class 跑马灯 {
 public:
  void 查询跑马灯接口();
  void 查询跑马灯返回处理(Reply reply);

  // Nothing when the last of the news has just been dropped: the text then goes by once more.
  std::optional<std::string> 下一条();

 private:
  struct 跑马灯Data {
    std::string 内容;
    int 已播放次数 = 0;
  };

  void 跑马灯信息清理();

  std::vector<跑马灯Data> 读取到的跑马灯List;
  int 跑马灯index = -1;  // Of the text shown last, in whichever list is playing.
};
