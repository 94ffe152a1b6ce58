#include "support/scripted_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/deployment.h"
#include "core/net/gateway.h"
#include "engine/checked.h"

void sendAll(int socket, engine::ByteView bytes) { send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

ClosedPort::ClosedPort() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(socket_, generic, length) || getsockname(socket_, generic, &length)) engine::fail("cannot take a port");
  number_ = ntohs(address.sin_port);
}

ClosedPort::~ClosedPort() { close(socket_); }

ScriptedServer::ScriptedServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener_, generic, length) || listen(listener_, 8) || getsockname(listener_, generic, &length)) {
    engine::fail("cannot listen");
  }
  deployment = Deployment::fromBuild();
  deployment.server = "127.0.0.1";
  deployment.port = deployment.textPort = deployment.uploadPort = ntohs(address.sin_port);
  thread_ = std::thread(&ScriptedServer::run, this);
}

ScriptedServer::~ScriptedServer() {
  shutdown(listener_, SHUT_RDWR);
  thread_.join();
  close(listener_);
}

void ScriptedServer::reply(const engine::Bytes& unpacked) {
  serve([packed = engine::gzip(unpacked)](int socket) { sendAll(socket, packed); });
}

void ScriptedServer::serve(std::function<void(int)> answer) {
  const std::lock_guard lock(mutex_);
  answers_.push_back(std::move(answer));
}

std::vector<engine::Bytes> ScriptedServer::packets() {
  const std::lock_guard lock(mutex_);
  return packets_;
}

std::vector<std::string> ScriptedServer::frames() {
  const auto tail = std::to_string(服务器请求C::token).size() + 4;
  std::vector<std::string> found;
  for (const auto& packet : packets()) {
    const auto body = engine::fromBase64(std::string(packet.begin(), packet.end() - tail));
    found.push_back(engine::toHex(engine::ByteView(body).first(body.size() - 服务器请求C::版本号.size())));
  }
  return found;
}

void ScriptedServer::run() {
  for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0; close(client)) {
    engine::Bytes packet(65536);
    packet.resize(std::max<ssize_t>(0, recv(client, packet.data(), packet.size(), 0)));
    std::unique_lock lock(mutex_);
    packets_.push_back(packet);
    if (answers_.empty()) continue;
    const auto answer = answers_.front();
    answers_.pop_front();
    lock.unlock();
    answer(client);
  }
}
