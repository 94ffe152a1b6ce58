// Sockets for the developers' tools, which talk to test peers of their own: blocking TCP and UDP with time-outs, a
// TCP exchange that completes on a thread of its own, and an HTTP POST. Each call may come from any thread.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/codecs.h"

namespace engine {

using std::chrono::milliseconds;
inline constexpr milliseconds kToolTimeout{5000};

// One TCP connection. Every step throws on failure and on a time-out.
class TcpStream {
 public:
  static TcpStream connect(const std::string& host, int port, milliseconds timeout = kToolTimeout);
  TcpStream(TcpStream&& other) noexcept;
  TcpStream& operator=(TcpStream&& other) noexcept;
  ~TcpStream();

  void send(ByteView bytes);
  Bytes receive(std::size_t most);  // Once, whatever has come; empty when the peer has closed.
  void close();

 private:
  explicit TcpStream(int socket, milliseconds timeout);
  int socket_ = -1;
  milliseconds timeout_;
};

struct Datagram {
  Bytes bytes;
  std::string host;
  int port = 0;
};

class UdpSocket {
 public:
  UdpSocket();  // Unbound.
  UdpSocket(UdpSocket&& other) noexcept;
  UdpSocket& operator=(UdpSocket&& other) noexcept;
  ~UdpSocket();

  void bind(const std::string& host, int port);  // Port 0 picks a free one.
  int localPort() const;
  void connect(const std::string& host, int port);  // Where `send` goes.
  std::size_t send(ByteView bytes);
  std::size_t sendTo(ByteView bytes, const std::string& host, int port);
  Datagram receive(milliseconds timeout = kToolTimeout);  // Throws on a time-out.
  bool readable(milliseconds timeout);                    // A datagram is there, or comes within that time.
  bool open() const { return socket_ >= 0; }
  void close();

 private:
  int socket_ = -1;
};

// Connects, sends and receives once on a thread of its own, and tells each step to the callbacks there. Closing, or
// dropping the object, ends the exchange and waits for its thread.
class AsyncTcp {
 public:
  struct Steps {
    std::function<void(const std::string& error)> failed;  // Connecting, sending or receiving.
    std::function<void(std::size_t sent)> sent;
    std::function<void(Bytes received)> received;
  };
  AsyncTcp(std::string host, int port, Bytes request, Steps steps, milliseconds timeout = kToolTimeout);
  ~AsyncTcp();
  void close();

 private:
  std::shared_ptr<std::mutex> lock_ = std::make_shared<std::mutex>();
  std::shared_ptr<int> socket_ = std::make_shared<int>(-1);
  std::thread thread_;
};

// "http://host:port/path?query". The body of the answer, whatever its status. Throws on failure and on a time-out.
std::string httpPost(const std::string& url, std::string_view body, const std::string& contentType,
                     milliseconds timeout = kToolTimeout);

}  // namespace engine
