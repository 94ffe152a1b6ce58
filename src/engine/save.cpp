#include "engine/save.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/checked.h"
#include "engine/codecs.h"
#include "engine/log.h"
#include "engine/private/owned.h"

namespace engine::save {
namespace {

constexpr auto kSaveFile = "save.json";
constexpr auto kKeyFile = "save.key";
constexpr int kKeySize = 32, kNonceSize = 12, kTagSize = 16;

using CipherContext = Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>;

std::optional<QDir> directory;
nlohmann::json values = nlohmann::json::object();
Bytes installationKey;

std::string readFile(const char* name) {
  if (!directory) return {};
  QFile file(directory->filePath(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// A full disk should not stop play: the values stay in memory, and the next change tries again.
void writeFile(const char* name, std::string_view content) {
  if (!directory) return;
  QSaveFile file(directory->filePath(name));
  if (file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
    file.write(content.data(), content.size());
    if (file.commit()) return;
  }
  reportFault(fmt::format("cannot write {}: {}", name, file.errorString().toStdString()));
}

void setAside(const char* name) {
  if (!directory || !directory->exists(name)) return;
  QString aside;
  for (int n = 1; directory->exists(aside = QString("%1.unreadable-%2").arg(name).arg(n)); ++n) {
  }
  directory->rename(name, aside);
  warn("{} is unreadable; it is kept as {}", name, aside.toStdString());
}

// A process killed while it wrote leaves its temporary copy, named after the file with six more letters.
void removeUnfinished(const char* name) {
  const QRegularExpression unfinished(
      QRegularExpression::anchoredPattern(QRegularExpression::escape(name) + R"(\.[A-Za-z0-9]{6})"));
  for (const auto& entry : directory->entryList({QString(name) + ".*"}, QDir::Files | QDir::Hidden)) {
    if (unfinished.match(entry).hasMatch()) directory->remove(entry);
  }
}

void flush() { writeFile(kSaveFile, values.dump(1, ' ', false, nlohmann::json::error_handler_t::replace)); }

Bytes randomBytes(int count) {
  Bytes bytes(count);
  if (RAND_bytes(bytes.data(), count) != 1) fail("the system gives no random bytes");
  return bytes;
}

const Bytes& key() {
  if (installationKey.empty()) installationKey = fromHex(readFile(kKeyFile));
  if (installationKey.size() != kKeySize) {
    setAside(kKeyFile);
    installationKey = randomBytes(kKeySize);
    writeFile(kKeyFile, toHex(installationKey));
  }
  return installationKey;
}

}  // namespace

void open(const std::string& folder) {
  directory.emplace(QString::fromStdString(folder));
  if (!directory->exists() && directory->mkpath(".")) {
    QFile::setPermissions(directory->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  for (const auto* name : {kSaveFile, kKeyFile}) removeUnfinished(name);
  installationKey.clear();
  values = nlohmann::json::parse(readFile(kSaveFile), nullptr, false);
  if (!values.is_object()) {
    setAside(kSaveFile);
    values = nlohmann::json::object();
  }
}

void close() {
  directory.reset();
  values = nlohmann::json::object();
  installationKey.clear();
}

bool writeText(const std::string& fileName, std::string_view text) {
  if (!directory || fileName.empty() || fileName.find('/') != std::string::npos || fileName.starts_with('.')) {
    return false;
  }
  QSaveFile file(directory->filePath(QString::fromStdString(fileName)));
  return file.open(QIODevice::WriteOnly) &&
         file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) && file.commit();
}

std::string folder() { return directory ? directory->path().toStdString() : std::string(); }

bool has(const std::string& key) { return values.contains(key); }

nlohmann::json load(const std::string& key) { return values.value(key, nlohmann::json()); }

void store(const std::string& key, const nlohmann::json& value) {
  if (has(key) && values.at(key) == value) return;
  values[key] = value;
  flush();
}

void remove(const std::string& key) {
  if (values.erase(key)) flush();
}

// The sealed form is the Base64 of nonce, cipher text and tag.
std::string seal(const std::string& secret) {
  const auto plain = toBytes(secret);
  auto sealed = randomBytes(kNonceSize);
  sealed.resize(kNonceSize + plain.size() + kTagSize);
  auto* body = sealed.data() + kNonceSize;
  auto* tag = body + plain.size();

  const CipherContext context(EVP_CIPHER_CTX_new());
  int written = 0;
  if (!EVP_EncryptInit(context.get(), EVP_aes_256_gcm(), key().data(), sealed.data()) ||
      !EVP_EncryptUpdate(context.get(), body, &written, plain.data(), plain.size()) ||
      !EVP_EncryptFinal(context.get(), tag, &written) ||
      !EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag)) {
    fail("cannot seal a secret");
  }
  return toBase64(sealed);
}

std::optional<std::string> unseal(const std::string& text) {
  auto sealed = fromBase64(text);
  const int length = count(sealed) - kNonceSize - kTagSize;
  if (length < 0) return std::nullopt;
  auto* body = sealed.data() + kNonceSize;
  auto* tag = body + length;

  const CipherContext context(EVP_CIPHER_CTX_new());
  int written = 0;
  if (!EVP_DecryptInit(context.get(), EVP_aes_256_gcm(), key().data(), sealed.data()) ||
      !EVP_DecryptUpdate(context.get(), body, &written, body, length) ||
      !EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag) ||
      !EVP_DecryptFinal(context.get(), tag, &written)) {
    return std::nullopt;
  }
  return std::string(body, tag);
}

}  // namespace engine::save
