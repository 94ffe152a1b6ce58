/*
 * Builds the fixed data of tendon changing from constant tables. get易筋data turns an id into a
 * fresh, locked stage with its conditions, and 初始化弟子易筋数据 calls it for the eight ids in order, so a
 * stage's place in the vector is its id less 100. The trainable items are a shared list, empty
 * until 初始化易筋可提升道具 has run.
 */
#include "firstgen/disciples/tendon_table.h"

#include <fmt/core.h>

namespace 易筋Config {
namespace {

// 层数 counts both the stages and the layers within each, and must agree with the eight entries of
// 提升属性.
constexpr int 层数 = 8, 初始修炼进度 = 350, 每层增加进度 = 25, 可提升道具id = 1001, 每个道具经验 = 5;

// Entry L is gained on finishing layer L. A complete stage gives Hp 6, ATK 7, Def 6 and NeiLi 8.
constexpr std::array<易筋提升类, 层数> 每层提升{{
    {5, 增加属性枚举::Hp},
    {2, 增加属性枚举::ATK},
    {3, 增加属性枚举::Def},
    {4, 增加属性枚举::NeiLi},
    {5, 增加属性枚举::ATK},
    {1, 增加属性枚举::Hp},
    {3, 增加属性枚举::Def},
    {4, 增加属性枚举::NeiLi},
}};

struct 式 {
  const char* 名;
  const char* 招式;
  int 等级, 突破;  // What the disciple must have reached; from the second on, the one before must be complete too.
};

constexpr std::array<式, 层数> 八式{{
    {"第一式", "拱手环抱", 20, 1},
    {"第二式", "双臂横担", 30, 2},
    {"第三式", "拱手环抱", 30, 3},
    {"第四式", "拱手环抱", 50, 4},
    {"第五式", "拱手环抱", 60, 5},
    {"第六式", "拱手环抱", 70, 6},
    {"第七式", "拱手环抱", 80, 7},
    {"第八式", "拱手环抱", 80, 8},
}};

constexpr int 首个id = 100;

// One condition is spread over parallel vectors, so all must grow together; index j means the same
// condition in each.
void 加条件(易筋data& data, 易筋更新枚举 类型, float 数值, std::string 介绍) {
  data.满足条件类型.push_back(类型);
  data.满足数值.push_back(数值);
  data.满足数值介绍.push_back(std::move(介绍));
  data.是否满足条件.push_back(false);
  ++data.满足条件长度;
}

}  // namespace

易筋data get易筋data(int id) {
  易筋data data;
  const int 序号 = id - 首个id;
  if (序号 < 0 || 序号 >= 层数) return data;

  const auto& 本式 = 八式.at(序号);
  data.id易筋 = id;
  data.易筋name = {本式.名, 本式.招式};
  data.Max_初始修炼进度 = 初始修炼进度;
  data.each_修炼进度 = 每层增加进度;
  data.Max易筋等级 = 层数;
  data.提升属性 = 每层提升;
  // Id 103 has 序号 3 and asks for 第三式; the value 3 is what 易筋修炼弟子 reports when the stage at index 2
  // is completed.
  if (序号 > 0) {
    加条件(data, 易筋更新枚举::易筋领悟, float(序号), fmt::format("{}修炼完成", 八式.at(序号 - 1).名));
  }
  加条件(data, 易筋更新枚举::弟子等级, float(本式.等级), fmt::format("弟子等级达到{}级", 本式.等级));
  加条件(data, 易筋更新枚举::弟子突破等级, float(本式.突破), fmt::format("弟子突破达到{}层", 本式.突破));
  return data;
}

std::vector<易筋data> 初始化弟子易筋数据() {
  std::vector<易筋data> 八式数据;
  for (int id = 首个id; id < 首个id + 层数; ++id) 八式数据.push_back(get易筋data(id));
  return 八式数据;
}

易筋提升data get易筋提升data(int id) {
  if (id == 可提升道具id) return {可提升道具id, 每个道具经验, 0};
  return {};
}

void 初始化易筋可提升道具() { 易筋可提升道具 = {get易筋提升data(可提升道具id)}; }

std::vector<易筋提升data>& 返回易筋可提升道具数据() { return 易筋可提升道具; }

}  // namespace 易筋Config
