// The test lines' cipher: DES-CBC with PKCS #7 under the deployment's key and vector, in Base64 with "%" for "+".
#pragma once

#include <string>

namespace 测试加密 {

std::string Encrypt(const std::string& strQ);
// Throws for a line that is not the cipher's.
std::string Decrypt(const std::string& strQ);

}  // namespace 测试加密
