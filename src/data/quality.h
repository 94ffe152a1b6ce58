// The quality scales, with their colours and grade words.
#pragma once

#include <string>

// Of disciples, equipment and arts.
enum class 品质 { 金色, 紫色, 蓝色, 橙色 };

enum class 道具品质 { 白, 绿, 蓝, 紫, 金, 红, 橙, 深红 };

namespace GameConfig {

// A colour is "#RRGGBB". A value without a colour or a word (橙色, 橙, 深红, anything unknown) gives "".
std::string 通过品质获取颜色参数(品质 品质_);
std::string 通过品质获取颜色参数_深色(品质 品质_);
std::string 品质转化文字(品质 品质_);
std::string 通过真气品质获取颜色参数(int 真气品质);
std::string 通过真气品质获取颜色参数_深色(int 真气品质);
std::string 通过真气品质获取品质名字(int 真气品质);
std::string 通过道具品质获取颜色参数(道具品质 品质_);

}  // namespace GameConfig
