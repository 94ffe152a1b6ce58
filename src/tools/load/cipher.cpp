#include "tools/load/cipher.h"

#include <algorithm>

#include "core/deployment.h"
#include "core/net/text_road.h"
#include "engine/codecs.h"

namespace 测试加密 {

std::string Encrypt(const std::string& strQ) { return 服务器请求C::Encrypt(strQ); }

std::string Decrypt(const std::string& strQ) {
  auto base64 = strQ;
  std::ranges::replace(base64, '%', '+');
  return engine::utf8(engine::decryptDes(engine::fromBase64(base64), deployment.cipherKey, deployment.cipherVector));
}

}  // namespace 测试加密
