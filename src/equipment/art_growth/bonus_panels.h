// The attribute lines of the screens that improve an art: only those that the art has are shown.
#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "core/ui/screen.h"
#include "equipment/arts/art_record.h"

inline constexpr std::array 一级加成面板{"攻击加成Obj", "防御加成Obj", "血量加成Obj", "内力加成Obj"};
inline constexpr std::array 二级加成面板{"暴击加成Obj", "防暴加成Obj", "命中加成Obj",
                                         "闪避加成Obj", "破招加成Obj", "格挡加成Obj"};

// A panel is named after the record's flag, and its copies by a suffix. Without an art, all are hidden.
inline void 显示加成面板(const UI基类& 页面, const 武功运行Data* 武功, std::span<const char* const> 各开关,
                         std::initializer_list<const char*> 各后缀) {
  for (const std::string 开关 : 各开关) {
    for (const auto* 后缀 : 各后缀) 页面.panel(开关 + 后缀).show(武功 && 武功->property(开关).flag());
  }
}
