// The words that float over a unit in battle, by the number that the report gives.
#pragma once

#include <string>

// Only these mean more to the client than their name.
enum class 新版特效字枚举 { 透击 = 46, 回命 = 48, 打开护盾 = 92, 关掉护盾 = 93 };

// What the list of lasting buffs shows. A value without a name gives its number.
std::string 特效字名字(int 特效ID);

// What a floating word shows: its name, unless it has a text of its own.
std::string 特效字文本(int 特效ID);
