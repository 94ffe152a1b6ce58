// The player's manuals as the server keeps them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/net/reading.h"
#include "equipment/manuals/manual_record.h"
#include "equipment/owned_list.h"

namespace 秘诀数据C {

using 秘诀列表 = owned::List<拥有秘诀Data>;

// Raise it after any change on the server that is not mirrored here: the next count reads the manuals again.
inline RereadFlag 需要重新读取秘诀list{false};
inline 秘诀列表 拥有秘诀List;
inline std::vector<std::int64_t> 批量兑换id;

// The list is replaced only when every page has arrived.
bool 向服务器读取秘诀列表(int 读取序号 = 0);

// The gold, purple and blue manuals, filtered afresh on each call.
秘诀列表 拥有甲秘诀list();
秘诀列表 拥有乙秘诀list();
秘诀列表 拥有丙秘诀list();

int 获得拥有秘诀数量();
int 获得甲秘诀数量();
int 获得乙秘诀数量();
int 获得丙秘诀数量();

// The manuals of one kind of art, as they were when last gathered.
inline 秘诀列表 指定武功秘诀list_;
void 初始指定武功秘诀List(int 当前武功ID);
int 获得指定武功秘诀数量();

// These never read again, and give null where there is no such manual.
std::shared_ptr<拥有秘诀Data> 根据序号获得秘诀data(int 序号);
std::shared_ptr<拥有秘诀Data> 根据序号获得甲秘诀data(int 序号);
std::shared_ptr<拥有秘诀Data> 根据序号获得乙秘诀data(int 序号);
std::shared_ptr<拥有秘诀Data> 根据序号获得丙秘诀data(int 序号);
std::shared_ptr<拥有秘诀Data> 根据序号获得指定武功秘诀data(int 序号);
std::shared_ptr<拥有秘诀Data> 根据唯一ID获得秘诀data(std::int64_t 唯一ID);

// Worn manuals, then those of owned arts, then blue before purple before gold.
void 秘诀排序方法();

}  // namespace 秘诀数据C
