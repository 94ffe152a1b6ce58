// Two UDP test clients and the component that runs them. The numbered datagrams go out on a thread of their own;
// each probe waits on another, so the frame never waits.
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/sockets.h"
#include "engine/threads.h"

namespace AsyncClient {

// Sends "Client0", "Client1" … to the peer about every 300 ms, and listens for answers on a port of its own, with at
// most one receive outstanding. The first pass waits for the first answer; a receive that gets no answer within its
// time-out ends the loop, as a failed send or receive does.
class AsyncUdpClient {
 public:
  AsyncUdpClient();  // Binds the listening socket: throws when its port is taken.

  void SendMsg(const std::atomic<bool>& stopping);
  int 已发送() const { return counter; }

 private:
  void ReceiveMessages(bool 等待回答, const std::atomic<bool>& stopping);
  void 接收完成(const engine::Datagram& datagram);

  engine::UdpSocket udpReceive, udpSend;
  std::atomic<int> counter = 0;
  // When the outstanding receive gives up; nothing when none is outstanding.
  std::optional<std::chrono::steady_clock::time_point> 接收截止;
  bool 已收到 = false;
  std::recursive_mutex lock;
};

}  // namespace AsyncClient

namespace UDPClient1 {

// One probe: "gggg" to the peer of the settings, from the address where the tools listen, and one answer awaited for
// 5 s. A probe that gets none closes the socket, and later probes send nothing.
class UDPClient {
 public:
  void start_client();
  void start_client(const std::atomic<bool>& stopping);  // Which ends the wait at once.

  std::optional<engine::Datagram> receivePoint;

 private:
  engine::UdpSocket client;
  bool bound = false;
};

}  // namespace UDPClient1

class UDPC : public engine::Component {
 protected:
  void started() override;
  void keyPressed(std::string_view key) override;
  void destroyed() override;

 private:
  std::unique_ptr<UDPClient1::UDPClient> udpClient = std::make_unique<UDPClient1::UDPClient>();
  engine::ToolThread 发送循环, 探测;
};
