#include "engine/save.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include <QDir>
#include <QRegularExpression>

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Pushes a replaced file onto the disk, then its folder, so that the renaming lasts too. That can take tens of
// milliseconds, so it is done beside the frame, by one short-lived thread at a time, which goes round again while
// files were replaced during its round. A process killed before it ends loses nothing that a restart would read: the
// renamed file is the system's already.
class DiskSync {
 public:
  void ask(const QString& path) {
    {
      const std::lock_guard lock(mutex_);
      if (std::ranges::find(paths_, path.toStdString()) == paths_.end()) paths_.push_back(path.toStdString());
      if (std::exchange(running_, true)) return;
    }
    std::thread([this] { run(); }).detach();
  }

 private:
  void run() {
    for (;;) {
      std::vector<std::string> paths;
      {
        const std::lock_guard lock(mutex_);
        if (paths_.empty()) {
          running_ = false;
          return;
        }
        paths.swap(paths_);
      }
      for (const auto& path : paths) {
        syncPath(path, O_RDONLY);
        syncPath(std::filesystem::path(path).parent_path().string(), O_RDONLY | O_DIRECTORY);
      }
    }
  }

  static void syncPath(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
  }

  std::mutex mutex_;
  std::vector<std::string> paths_;
  bool running_ = false;
};

// Never destroyed: a round may still run while the program ends.
DiskSync& diskSync() {
  static auto* sync = new DiskSync;
  return *sync;
}

// Replaces the file whole, by a file written beside it and renamed over it: whenever the process is killed, the old
// file or the new one is there, and once this returns a restart reads the new one.
bool replaceFile(const QString& path, std::string_view content, mode_t mode, std::string& error) {
  auto written = path.toStdString() + ".XXXXXX";  // The six letters that an unfinished copy is known by.
  const int fd = ::mkstemp(written.data());
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  bool ok = ::fchmod(fd, mode) == 0;
  for (std::size_t done = 0; ok && done < content.size();) {
    const auto wrote = ::write(fd, content.data() + done, content.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    ok = wrote > 0;
    if (ok) done += static_cast<std::size_t>(wrote);
    else error = wrote < 0 ? std::strerror(errno) : "nothing was written";
  }
  if (error.empty() && !ok) error = std::strerror(errno);
  if (::close(fd) != 0 && ok) ok = false, error = std::strerror(errno);
  if (ok && ::rename(written.c_str(), path.toStdString().c_str()) != 0) ok = false, error = std::strerror(errno);
  if (!ok) {
    ::unlink(written.c_str());
    return false;
  }
  diskSync().ask(path);
  return true;
}

// A full disk should not stop play: the values stay in memory, and the next change tries again.
void writeFile(const char* name, std::string_view content) {
  if (!directory) return;
  std::string error;
  if (!replaceFile(directory->filePath(name), content, S_IRUSR | S_IWUSR, error)) {
    reportFault(fmt::format("cannot write {}: {}", name, error));
  }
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
  std::string error;
  return replaceFile(directory->filePath(QString::fromStdString(fileName)), text, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH,
                     error);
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
