// The real stand-in, killed outright at random moments while it answers, keeps every change that it confirmed.
#include <filesystem>
#include <random>
#include <thread>

#include <QProcess>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/codecs.h"
#include "standin/server/server.h"
#include "tests/support/kills.h"

namespace standin {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;

constexpr int materialPack = 55;
constexpr Id veteran = playerId(veteranAccount, openZones);

// The whole reply, unpacked; nothing when the connection failed or closed unanswered.
std::optional<Bytes> exchange(int port, const Bytes& frame, int token) {
  const auto digits = std::to_string(token);
  const auto packet = engine::toBase64(engine::toBytes(frame + "0856B6E")) + digits + Reply().i32(token).data();
  const int connection = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
  std::string received;
  if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      send(connection, packet.data(), packet.size(), MSG_NOSIGNAL) == std::ssize(packet)) {
    char chunk[4096];
    for (ssize_t size; (size = read(connection, chunk, sizeof chunk)) > 0;) received.append(chunk, size);
  }
  close(connection);
  const auto reply = engine::gunzip(engine::toBytes(received), 4096);
  if (!reply || reply->empty()) return std::nullopt;
  return Bytes(reply->begin(), reply->end());
}

class Standin {
 public:
  explicit Standin(const fs::path& database) {
    const auto path = fs::read_symlink("/proc/self/exe").replace_filename("standin");
    program_.start(QString::fromStdString(path),
                   {"--control", "--port", "0", "--text-port", "0", "--db", database.c_str()});
    const auto line = readLine();
    EXPECT_TRUE(line.starts_with("listening ")) << "the stand-in does not start on its file: " << line;
    if (line.starts_with("listening ")) port = std::stoi(line.substr(10));
  }

  ~Standin() {
    program_.kill();
    program_.waitForFinished(10'000);
  }

  std::string control(const std::string& line) {
    program_.write(QByteArray::fromStdString(line + '\n'));
    return readLine();
  }

  // The session's token, or 0 when it did not answer.
  int enter() const {
    const auto frame = Reply().u8(105).i64(veteran).i32(4).bytes("demo").data();
    const auto reply = exchange(port, frame, 0);
    return reply && Request(*reply).u8() == 1 ? Request(*reply, 1).i32() : 0;
  }

  // Opens one pack; how many are left, when the stand-in confirmed it.
  std::optional<int> openPack(int token) const {
    const auto frame = Reply().u8(255).i64(veteran).u8(61).u8(materialPack).i32(1).u8(0).data();
    const auto reply = exchange(port, frame, token);
    if (!reply) return std::nullopt;
    EXPECT_EQ(Request(*reply).u8(), 1) << "the stand-in refused a pack that it holds";
    return Request(*reply, 1).i32();
  }

  qint64 pid() const { return program_.processId(); }

  int port = 0;

 private:
  std::string readLine() {
    while (!program_.canReadLine() && program_.waitForReadyRead(10'000)) {
    }
    return program_.readLine().trimmed().toStdString();
  }

  QProcess program_;
};

TEST(StandinKilled, KeepsEveryConfirmedChangeAndStartsOnItsFile) {
  const fs::path folder = fs::temp_directory_path() / fmt::format("dremaunt-kills-{}", getpid());
  fs::create_directories(folder);
  const auto database = folder / "standin.db";
  constexpr int stock = 1'000'000;
  {
    Standin first(database);
    ASSERT_NE(first.enter(), 0);
    ASSERT_EQ(first.control(fmt::format("given item {} {}", materialPack, stock)), "ok");
  }

  // Requests go one at a time, so at most one was under way when a run ended: it may or may not have been kept. A run
  // that confirmed nothing (killed while entering, or its answer late on a busy machine) may have kept one as well.
  std::mt19937 dice(kills::seed());
  int confirmed = stock, unconfirmed = 0, killedWhileAnswering = 0;
  for (int kill = 0; kill <= kills::count(); ++kill) {
    Standin standin(database);
    ASSERT_NE(standin.port, 0) << "after kill " << kill;
    const bool last = kill == kills::count();
    std::optional<std::jthread> killer;
    const auto killSoon = [&] {
      const auto delay = std::chrono::microseconds(std::uniform_int_distribution(0, 40'000)(dice));
      killer.emplace([delay, pid = static_cast<pid_t>(standin.pid())] {
        std::this_thread::sleep_for(delay);
        ::kill(pid, SIGKILL);
      });
    };
    // One kill in four may come while the player enters; the others come while packs are being opened.
    if (!last && kill % 4 == 0) killSoon();
    const int token = standin.enter();
    if (!last && !killer) killSoon();

    int answered = 0;
    for (std::optional<int> left; token != 0 && (left = standin.openPack(token));) {
      if (answered == 0) {
        ASSERT_TRUE(*left <= confirmed - 1 && *left >= confirmed - 1 - unconfirmed)
            << "after kill " << kill << " the stand-in held " << *left + 1 << " where it had confirmed " << confirmed
            << ", with " << unconfirmed << " requests unanswered since";
      } else {
        ASSERT_EQ(*left, confirmed - 1) << "the stand-in did not keep the pack it opened last";
      }
      confirmed = *left;
      ++answered;
      if (last) break;
    }
    if (last) {
      EXPECT_EQ(answered, 1) << "the stand-in does not answer after the last kill";
    } else {
      killedWhileAnswering += answered > 0;
      unconfirmed = answered > 0 ? 1 : unconfirmed + 1;
    }
  }
  // Most kills should come while packs are being opened, and not before the first is.
  EXPECT_GT(killedWhileAnswering, kills::count() / 2);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace standin
