/*
 * Turns a quality into a colour or grade word by using its number as a row index into one of three
 * constant tables. The rows must therefore stay in the order of the quality values, and a
 * reordered enum needs its table reordered too.
 */
#include "data/quality.h"

#include <span>

namespace GameConfig {
namespace {

struct 品质外观 {
  const char* 亮色 = "";
  const char* 深色 = "";
  const char* 文字 = "";
};

constexpr 品质外观 品质表[] = {
    {"#FFF700", "#FFF700", "神"},  // 金色
    {"#DB5FFF", "#9800C3", "仙"},  // 紫色
    {"#64B2FF", "#0089D4", "凡"},  // 蓝色
};

constexpr 品质外观 真气品质表[] = {
    {"#DB5FFF", "#9800C3", "金色真气"},
    {"#64B2FF", "#0089D4", "紫色真气"},
    {"#5FFF4A", "#00AB18", "凡级真气"},
    {"#FFF700", "#FFF700", "金色真气"},
};

constexpr 品质外观 道具品质表[] = {
    {"#FFFFFF"},  // 白
    {"#00D211"},  // 绿
    {"#64B2FF"},  // 蓝
    {"#DB5FFF"},  // 紫
    {"#FFF700"},  // 金
    {"#FF0000"},  // 红
};

// The cast turns a negative number into a huge index, so one comparison guards both ends. 橙色 is 3
// and 品质表 has rows 0 to 2, so it gets the empty row.
品质外观 外观(std::span<const 品质外观> 表, auto 品质_) {
  const auto 序号 = static_cast<std::size_t>(品质_);
  return 序号 < 表.size() ? 表[序号] : 品质外观{};
}

}  // namespace

std::string 通过品质获取颜色参数(品质 品质_) { return 外观(品质表, 品质_).亮色; }
std::string 通过品质获取颜色参数_深色(品质 品质_) { return 外观(品质表, 品质_).深色; }
std::string 品质转化文字(品质 品质_) { return 外观(品质表, 品质_).文字; }

std::string 通过真气品质获取颜色参数(int 真气品质) { return 外观(真气品质表, 真气品质).亮色; }
std::string 通过真气品质获取颜色参数_深色(int 真气品质) { return 外观(真气品质表, 真气品质).深色; }
std::string 通过真气品质获取品质名字(int 真气品质) { return 外观(真气品质表, 真气品质).文字; }

std::string 通过道具品质获取颜色参数(道具品质 品质_) { return 外观(道具品质表, 品质_).亮色; }

}  // namespace GameConfig
