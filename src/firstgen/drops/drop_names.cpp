/*
 * Resolves ids to display names, trying a small built-in list of arts before the shared art table.
 */
#include "firstgen/drops/drop_names.h"

#include "data/art_table.h"
#include "firstgen/disciples/old_ids.h"
#include "firstgen/disciples/old_store.h"

namespace {

struct 旧版武功 {
  int id;
  const char* 名字;
};

constexpr 旧版武功 旧版武功表[] = {
    {1050000, "太祖长拳"}, {1050001, "逍遥游掌"}, {1050002, "烈火刀"},
    {1050003, "至阴之掌"}, {1050004, "十八罗汉"}, {1050005, "乌霞满天"},
};

}  // namespace

std::string 掉落名字::武功(int id) {
  for (const auto& 行 : 旧版武功表)
    if (行.id == id) return 行.名字;
  return 武功Config::查看元数据(id).武功名字;
}

std::string 掉落名字::弟子(int id) {
  // Older ids are converted before the lookup, whose miss is a record with id −1.
  const auto data = 弟子Model::get弟子Data(弟子Model::换算旧弟子id(id));
  return data->id == -1 ? "" : data->名字;
}
