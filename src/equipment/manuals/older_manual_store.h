// The first-generation manuals and their pages. They are numbered here, never read from the server and never saved.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/older/scroll_data.h"
#include "equipment/arts/art_record.h"
#include "equipment/manuals/older_manual_table.h"
#include "equipment/owned_list.h"

namespace 秘诀Config {

struct 秘诀残页 : engine::Record {
  int id = 0;
  int 数量 = 0;

  std::string 名字() const { return Get秘诀data(id).名字; }
  std::string T进度() const;  // "7/10"

  const engine::Properties& properties() const override;
};

}  // namespace 秘诀Config

struct 秘诀运行Data : engine::Record {
  int id = 0;
  std::int64_t 唯一ID = 0;
  std::int64_t 装备武功唯一ID = -1;
  int 进阶等级 = 0;

  std::string 秘诀名字() const { return 秘诀Config::Get秘诀data(id).名字; }
  float 提升比例() const;  // The same at every advancement level.
  std::string T效果加成() const;

  const engine::Properties& properties() const override;
};

namespace 秘诀管理器 {

inline constexpr int 合成满足数量 = 10;
inline constexpr int 武穆残卷id = 1060061, 水阁令id = 1060051;

inline owned::List<秘诀Config::秘诀残页> 秘诀残页List;
inline owned::List<秘诀运行Data> 武功秘诀List;

void add秘诀残页(int id, int num);
void 更新秘诀残页(int id, int num);
int Get残本数量(int id);
bool 判断当前残本是否可合成(int id);
std::vector<ScrollData> 转化武功秘诀残本();

// Asks the server for one manual in return for its pages. False, with a toast, when that fails.
bool 合成武功秘诀(int id);

void add武功秘诀(int id);
void add一定数量武功秘诀(int id, int num);

// These give null, −1 or "" where there is no such entry.
std::shared_ptr<秘诀Config::秘诀残页> 根据序号获得一个残页data(int 序号);
std::shared_ptr<秘诀运行Data> 根据序号获得一个秘诀data(int 序号);
std::shared_ptr<秘诀运行Data> 根据唯一ID获得一个秘诀data(std::int64_t 唯一ID);
inline auto 通过秘诀唯一ID返回秘诀(std::int64_t 唯一ID) { return 根据唯一ID获得一个秘诀data(唯一ID); }
int 通过秘诀唯一ID返回秘诀id(std::int64_t 唯一ID);
std::string 通过秘诀唯一ID返回秘诀name(std::int64_t 唯一ID);

// Whether one of the art's slots holds a manual of that kind.
bool 判断武功的秘诀唯一ID是否包含(const 武功运行Data& data武功, int 秘诀id);

// The two halves of taking a manual off: the art's slot, and the manual's own mark.
void 回收武功秘诀(std::int64_t 秘诀唯一ID, 武功运行Data& data武功);
void 回收秘诀方法(std::int64_t 秘诀唯一ID);

constexpr int get进阶所需武穆残卷(int /*level*/) { return 30; }
constexpr int get进阶所需水阁令(int /*level*/) { return 1000; }
bool 判断进阶材料是否满足(int 进阶等级);

}  // namespace 秘诀管理器
