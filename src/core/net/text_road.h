// The older road to the server, on which request and reply are texts, and the save upload that shares its packets.
#pragma once

#include <string>

#include "engine/codecs.h"

namespace 服务器请求C {

inline constexpr int headSize = 4;
inline constexpr int 最大数据长度 = 10000;
inline int 要发送的次数 = 0;

// Blocks for the whole exchange and never throws: after any failure the reply is empty.
std::string 向服务器发送请求(const std::string& str);

// Waits for the reply however long it takes, and throws on failure.
std::string 循环发送存档(const std::string& savedata);

// Counts the chunks of a save into 要发送的次数. Nothing is sent.
std::string 云存档(std::string savedata);

// The data behind its length.
engine::Bytes MakePackage(engine::ByteView data);

// The server's text cipher. It is weak and every client has its key, so it keeps no secret.
std::string Encrypt(const std::string& strQ);

}  // namespace 服务器请求C
