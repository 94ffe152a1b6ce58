/*
 * Builds a picture path from a folder and an id or name, and returns a fixed stand-by picture when
 * that path has none. The getters all end in 取图, which keeps what it finds in a map by path.
 * Disciples differ from the rest in that their quality picks the folder.
 */
#include "data/pictures.h"

#include <map>

#include "data/disciple_table.h"

namespace GameConfig {
namespace {

// Only pictures that exist are remembered, so a missing one is looked for again.
engine::Picture 取图(const std::string& 路径, const std::string& 备用路径) {
  static std::map<std::string, engine::Picture> 已找到;
  if (已找到.contains(路径)) return 已找到.at(路径);
  const auto 图 = engine::findPicture(路径);
  if (!图) return engine::findPicture(备用路径);
  return 已找到[路径] = 图;
}

// With id 1203 and 备用id 1000, "pic/装备图/1203" is tried first and "pic/装备图/1000" second.
engine::Picture 按编号取图(const std::string& 目录, int id, int 备用id) {
  return 取图(目录 + std::to_string(id), 目录 + std::to_string(备用id));
}

const char* 弟子图目录(品质 品质_) {
  switch (品质_) {
    case 品质::金色: return "pic/怪物/怪物_抠图/金色怪/";
    case 品质::橙色: return "pic/怪物/怪物_抠图/光环怪/";
    case 品质::紫色: return "pic/怪物/怪物_抠图/紫色怪/";
    default: return "pic/怪物/怪物_抠图/蓝色怪/";
  }
}

}  // namespace

engine::Picture get弟子图(int id) {
  const auto& 弟子 = get弟子元Data(id);
  // The file is found by the disciple's name, so renaming a table row without its picture shows
  // the fallback.
  return 取图(弟子图目录(弟子.品质) + 弟子.名字, "pic/怪物/虚耗_抠图");
}

engine::Picture get装备图(int id) { return 按编号取图("pic/装备图/", id, 1000); }
engine::Picture get武功图(int id) { return 按编号取图("pic/武功图/", id, 1); }
engine::Picture get天赋武功图(int id) { return 按编号取图("pic/天赋图/", id, 1); }
engine::Picture get神树果实(int id) { return 按编号取图("pic/果实图/", id, 101); }
engine::Picture get道具图(int id) { return 按编号取图("pic/道具图/", id, 3); }
engine::Picture get心得图(const std::string& id) { return 取图("pic/道具图/" + id, "pic/道具图/内力心得"); }
engine::Picture get通用图(const std::string& id) { return 取图("pic/" + id, "pic/道具图/0"); }

}  // namespace GameConfig
