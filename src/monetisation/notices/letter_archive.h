// Claimed and read letters, kept on the device for a week so that they stay listed once the server has dropped them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/calendar.h"
#include "lists/letter_source.h"

namespace 传书Data {

struct 传书存储data {
  std::int64_t 传书id = 0;
  std::string 传书内容;
  engine::DateTime 传书存储时间;
};

// Oldest first.
inline std::vector<传书存储data> 存储的传书List;

// Takes the current account's archive from the save, without the records that are eight days old.
void 读取存储的传书List();

void 存储传书(const 传书数据::运行data_& v);

// Archives every listed letter that has no red dot and no record yet.
void 存储传书List();

bool 判断传书是否已存在(std::int64_t id);

}  // namespace 传书Data
