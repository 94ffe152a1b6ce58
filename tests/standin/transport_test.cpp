// The real program over a real socket.
#include <filesystem>
#include <sstream>
#include <thread>

#include <QProcess>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/codecs.h"

namespace {

using namespace std::literals;

// The frame {107, 0} with the version, and the token -12 as digits and as bytes.
const auto zoneRequest = "awAwODU2QjZF-12\xF4\xFF\xFF\xFF"s;

// Waits until a whole line is buffered, because one read may bring only part of it.
// waitForReadyRead gives false after ten seconds or once the program has ended. The loop then
// stops and an empty or partial line goes to the caller's assertion.
std::string readLine(QProcess& program) {
  while (!program.canReadLine() && program.waitForReadyRead(10'000)) {
  }
  return program.readLine().trimmed().toStdString();
}

// Reading /proc/self/exe finds the program beside the test binary whatever the working directory.
// The text port is always 0, so a second program started on the same port can clash only over the
// main one.
void start(QProcess& program, int port) {
  const auto path = std::filesystem::read_symlink("/proc/self/exe").replace_filename("standin");
  program.start(QString::fromStdString(path), {"--control", "--port", QString::number(port), "--text-port", "0"});
}

class StandinTransport : public testing::Test {
 protected:
  void SetUp() override {
    start(program, 0);
    const auto line = readLine(program);
    // A failed assertion ends SetUp here, so substr(10), which skips the ten characters of
    // "listening ", never gets a shorter line.
    ASSERT_TRUE(line.starts_with("listening ")) << line;
    // "listening PORT TEXT-PORT"
    std::istringstream(line.substr(10)) >> port >> textPort;
  }

  // End of input on the control channel is what tells the program to finish. A crash during the
  // test body shows here as an abnormal exit.
  void TearDown() override {
    program.closeWriteChannel();
    EXPECT_TRUE(program.waitForFinished(10'000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
  }

  // Sends the pieces without closing, and returns all that arrives until the stand-in closes.
  std::string exchange(const std::vector<std::string>& pieces, int on = 0) const {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(on ? on : port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    for (const auto& piece : pieces) {
      // MSG_NOSIGNAL matters for junk: the other end may close before everything is sent, and
      // SIGPIPE would then kill the test process.
      send(connection, piece.data(), piece.size(), MSG_NOSIGNAL);
      // The pause makes it likely that each piece arrives in a read of its own.
      std::this_thread::sleep_for(20ms);
    }
    std::string received;
    for (char byte = 0; read(connection, &byte, 1) == 1;) received += byte;
    close(connection);
    return received;
  }

  QProcess program;
  int port = 0, textPort = 0;
};

TEST_F(StandinTransport, AnswersAPacketThatArrivesInPiecesWithOneGzipMember) {
  // The request has 19 bytes, so the cuts at 8 and 17 fall inside the encoded frame and inside the
  // four-byte token.
  const auto reply = exchange({zoneRequest.substr(0, 8), zoneRequest.substr(8, 9), zoneRequest.substr(17)});
  EXPECT_EQ(engine::gunzip(engine::toBytes(reply), 4096), engine::fromHex("01 03000000 03000000"));
}

TEST_F(StandinTransport, ClosesUnansweredOnJunkOrWhenToldToAndCarriesOn) {
  EXPECT_EQ(exchange({std::string(100'000, '?')}), "");
  program.write("reply 107 none\n");
  // Waiting for "ok" makes sure the order is in force before the next connection. It covers one
  // reply, so the exchange after that is answered again.
  EXPECT_EQ(readLine(program), "ok");
  EXPECT_EQ(exchange({zoneRequest}), "");
  EXPECT_NE(exchange({zoneRequest}), "");
}

TEST_F(StandinTransport, TheTextPortAnswersALineBehindItsLengthAndDropsJunk) {
  const auto line = engine::gzip(engine::toBytes("1001^13900000001^000000~4f2a9c"));
  std::string packet(4, '\0');
  // The length goes lowest byte first: 300 would become 2C 01 00 00.
  for (int i = 0; i < 4; ++i) packet[i] = static_cast<char>(line.size() >> 8 * i);
  packet.append(line.begin(), line.end());

  const auto reply = exchange({packet.substr(0, 6), packet.substr(6)}, textPort);
  ASSERT_GT(reply.size(), 4u);
  EXPECT_EQ(static_cast<std::size_t>(static_cast<unsigned char>(reply[0]) | static_cast<unsigned char>(reply[1]) << 8),
            reply.size() - 4);
  EXPECT_EQ(engine::gunzip(engine::toBytes(reply.substr(4)), 4096), engine::toBytes("0"));
  // The length is true here, but the five bytes are not gzip.
  EXPECT_EQ(exchange({"\x05\0\0\0hello"s}, textPort), "");
  EXPECT_NE(exchange({packet}, textPort), "");
}

TEST_F(StandinTransport, ASecondStandinOnThePortSaysSoAndExits) {
  QProcess second;
  start(second, port);
  ASSERT_TRUE(second.waitForFinished(10'000));
  EXPECT_EQ(second.exitCode(), 1);
  EXPECT_TRUE(second.readAllStandardError().startsWith("standin: cannot listen on port"));
}

}  // namespace
