#include "shell/chat/chat_lines.h"

#include <algorithm>
#include <optional>

#include "core/net/gateway.h"
#include "engine/checked.h"
#include "engine/markup.h"

namespace 聊天 {
namespace {

constexpr int 最多字数 = 50;

// Stands for a "#" in a sender's name, so that no name can hold an emoji.
constexpr std::string_view 名字中的井号 = "\uF8F0";

// Follows the text as the row sets it, in type of size 40, to find the places of the pictures.
class 排版笔 {
 public:
  void 写(const std::string& 字) {
    行.文字 += 纯文本(字);
    x += 字.size() == 1 || 字 == 名字中的井号 ? 17 : 40;
    if (x < 981) return;
    x -= 910;
    y = -20;
  }

  void 画表情(const std::string& 数字) {
    行.文字 += "   ";
    const auto 序号 = engine::tryParseLong(数字);
    if (!序号 || *序号 > 表情数量) {
      行.文字 += 数字;
      return;
    }
    行.表情组.push_back({std::max(1, static_cast<int>(*序号)), {x - 480, y}});
    x += 50;
  }

  排好的行 行;

 private:
  float x = 0, y = 15;
};

// The digits of the emoji that the text begins with, if it does.
std::optional<std::string> 开头的表情(std::string_view 文字) {
  if (!文字.starts_with('#')) return {};
  const auto 末尾 = 文字.find_first_not_of("0123456789", 1);
  if (末尾 == 1 || 末尾 == 文字.npos || 文字.at(末尾) != '^') return {};
  return std::string(文字.substr(1, 末尾 - 1));
}

}  // namespace

const std::vector<std::string_view> 可选固定聊天{
    "用实力说话！",
    "战斗吧小友！",
    "兄弟们报名大师赛!",
    "天梯搞起来啊!",
    "生死看淡不服就干!",
    "进群领礼包了!",
    "你这波操作我给满分!",
    "我来送人头!",
    "我来送温暖!",
    "你这波操作是教科书级别的失误!",
    "秀翻了!",
    "年轻人耗子尾汁!",
    "冲冲冲!",
    "冲一个小目标!",
    "先躺了",
    "稳!稳如老狗",
    "朕EMO了",
    "睡觉了晚安",
    "早上好!",
    "中午好!",
    "晚上好!",
    "这可咋整？",
    "哎不错哦！",
    "今天吃了伐？",
    "你好瓜娃子们！",
    "搞么子哩?",
    "摆烂了",
    "嘿嘿嘿哈哈!",
    "好爽啊!",
    "你好会啊!",
    "快上车!",
    "好气哦!",
    "我读书少,你不要骗我!",
};

bool 内容过长(std::string_view 内容) { return engine::count(engine::characters(内容)) > 最多字数; }

Reply 发送自由发言(std::string_view 内容) { return 服务器请求C::提交byte(Frame(173).text8(内容).u8(0)); }

std::vector<std::string> 读取传音(Reply& reply) {
  std::vector<std::string> 各行;
  for (int 剩余 = reply.u8(); 剩余 > 0; --剩余) {
    const auto 名字 = engine::replaced(reply.text8(), "#", 名字中的井号);
    const int 类型 = reply.u8();
    const int 序号 = reply.u8();
    if (类型 == 表情发言) 各行.push_back(fmt::format("{}：#{}^", 名字, 序号));
    else if (序号 < engine::count(可选固定聊天)) 各行.push_back(fmt::format("{}：{}", 名字, 可选固定聊天.at(序号)));
  }
  return 各行;
}

排好的行 文本转换(std::string_view 行) {
  排版笔 笔;
  while (!行.empty()) {
    if (const auto 数字 = 开头的表情(行)) {
      笔.画表情(*数字);
      行.remove_prefix(数字->size() + 2);
    } else {
      const auto 字 = engine::characters(行).at(0);
      笔.写(字);
      行.remove_prefix(std::min(字.size(), 行.size()));
    }
  }
  return 笔.行;
}

std::string 纯文本(std::string_view 行) { return engine::replaced(行, 名字中的井号, "#"); }

}  // namespace 聊天
