// Zones, registration and entry: what the login screen asks the server, and what it remembers for each account.
#pragma once

#include <array>
#include <string>

namespace 登录数据 {

inline int 已开放区数 = 1;  // Zones run from 1 to this, the newest.
inline int 新号默认区 = 1;

void 向服务器读取区服信息();

// Tells the server of an account that has never entered the game on this device.
void 向服务器发送新玩家进入();

// What is wrong with the form, as the toast that says so; empty if nothing is.
std::string 检查注册(const std::string& 账号, const std::string& 密码);
std::string 检查登录(const std::string& 账号, const std::string& 密码);

// Each toasts its outcome. On success the account record holds the account and is saved.
bool 注册提交(const std::string& 账号, const std::string& 密码);
bool 登录验证接口(const std::string& 账号, const std::string& 密码);

// Enters the record's zone. On success the gateway has its token.
bool 登录提交();

// The account's three latest zones, newest first; below 1 where there is none.
std::array<int, 3> 最近登录区();
void 记录登录区(int 区);

std::string 通过区数获得区名(int 区);

}  // namespace 登录数据
