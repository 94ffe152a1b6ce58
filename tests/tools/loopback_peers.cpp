#include "tools/loopback_peers.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/net/text_road.h"
#include "tools/load/cipher.h"

LoopbackTcpPeer::LoopbackTcpPeer(Answer answer) : answer_(std::move(answer)) {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 16) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("the test peer cannot listen");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { serve(); });
}

LoopbackTcpPeer::~LoopbackTcpPeer() {
  stopping_ = true;
  thread_.join();
  close(listener_);
}

std::vector<engine::Bytes> LoopbackTcpPeer::received() const {
  const std::lock_guard guard(lock_);
  return received_;
}

void LoopbackTcpPeer::serve() {
  while (!stopping_) {
    pollfd waiting{.fd = listener_, .events = POLLIN, .revents = 0};
    if (poll(&waiting, 1, 20) <= 0) continue;
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    engine::Bytes received;
    std::optional<engine::Bytes> answer;
    while (!stopping_ && !answer) {
      pollfd reading{.fd = connection, .events = POLLIN, .revents = 0};
      if (poll(&reading, 1, 20) <= 0) continue;
      std::uint8_t buffer[4096];
      const auto got = recv(connection, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      received.insert(received.end(), buffer, buffer + got);
      answer = answer_(received);
    }
    {
      const std::lock_guard guard(lock_);
      received_.push_back(received);
    }
    if (answer) send(connection, answer->data(), answer->size(), MSG_NOSIGNAL);
    close(connection);
  }
}

LoopbackTcpPeer::Answer httpAnswer(std::string body) {
  return [body](const engine::Bytes& received) -> std::optional<engine::Bytes> {
    const std::string text(received.begin(), received.end());
    const auto blank = text.find("\r\n\r\n");
    const auto field = text.find("Content-Length: ");
    if (blank == std::string::npos || field == std::string::npos) return std::nullopt;
    if (text.size() < blank + 4 + std::stoul(text.substr(field + 16))) return std::nullopt;
    return engine::toBytes(
        fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", body.size(), body));
  };
}

LoopbackTcpPeer::Answer decipheringAnswer() {
  return [](const engine::Bytes& received) -> std::optional<engine::Bytes> {
    try {
      return engine::toBytes("收到:" + 测试加密::Decrypt(std::string(received.begin(), received.end())));
    } catch (const std::exception&) {
      return std::nullopt;  // Not whole yet.
    }
  };
}

LoopbackTcpPeer::Answer textRoadAnswer() {
  return [](const engine::Bytes& received) -> std::optional<engine::Bytes> {
    if (received.size() < 4) return std::nullopt;
    const std::size_t length = received[0] | received[1] << 8 | received[2] << 16 | received[3] << 24;
    if (received.size() < 4 + length) return std::nullopt;
    return 服务器请求C::MakePackage(engine::gzip(engine::toBytes("0")));
  };
}
