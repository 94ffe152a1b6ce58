/*
 * Offers TCP and UDP over IPv4 with time limits, and a small HTTP POST built on the same helpers.
 * TCP sockets are non-blocking, so connecting, sending and receiving wait in `await`, which throws
 * when time runs out. The socket classes own their descriptor and mark a closed one with -1.
 * AsyncTcp does one exchange on its own thread and shares the descriptor with its owner under a
 * lock.
 */
#include "engine/sockets.h"

#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/checked.h"

namespace engine {
namespace {

// Takes numeric addresses only; a host name such as "localhost" fails, as nothing is looked up.
sockaddr_in addressOf(const std::string& host, int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  // The cast above would wrap port 70000 to 4464, so the range is tested before the address is
  // returned.
  if (port < 0 || port > 65535 || inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) {
    fail("{}:{} is no IPv4 address", host, port);
  }
  return address;
}

// Call it straight after the failed system call, before another one can overwrite `errno`.
[[noreturn]] void failWithErrno(std::string_view what) { fail("{}: {}", what, std::strerror(errno)); }

// Waits until the socket can be read or written; throws when the time runs out.
void await(int socket, short events, milliseconds timeout) {
  pollfd watched{.fd = socket, .events = events, .revents = 0};
  int ready = 0;
  // A signal may interrupt the wait; it then starts again with the full timeout. An error or
  // hang-up on the socket also ends it, and the caller's next call on the socket meets that.
  do ready = poll(&watched, 1, static_cast<int>(timeout.count()));
  while (ready < 0 && errno == EINTR);
  if (ready < 0) failWithErrno("poll");
  if (ready == 0) fail("timed out after {} ms", timeout.count());
}

int connectTcp(const std::string& host, int port, milliseconds timeout) {
  const auto address = addressOf(host, port);
  // Non-blocking, so that `connect` returns at once and the timeout governs the wait instead of
  // the system's own limit.
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (socket < 0) failWithErrno("socket");
  // Until it is returned the descriptor belongs to no object, so a failure has to close it here.
  try {
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      if (errno != EINPROGRESS) failWithErrno("connect");
      await(socket, POLLOUT, timeout);
      int error = 0;
      socklen_t length = sizeof error;
      // Becoming writable only means that the attempt is over; this tells whether it succeeded.
      getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length);
      if (error != 0) fail("connect to {}:{}: {}", host, port, std::strerror(error));
    }
  } catch (...) {
    ::close(socket);
    throw;
  }
  return socket;
}

void sendAll(int socket, ByteView bytes, milliseconds timeout) {
  for (std::size_t done = 0; done < bytes.size();) {
    // The timeout covers each wait, not the whole: a peer that keeps taking a little can make the
    // call last longer.
    await(socket, POLLOUT, timeout);
    // Without MSG_NOSIGNAL, writing to a connection that the peer has closed would raise SIGPIPE,
    // which by default ends the process.
    const auto sent = ::send(socket, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (sent < 0 && errno != EAGAIN && errno != EINTR) failWithErrno("send");
    // The system may take only a part: if 600 of 1000 bytes went, the next round starts at offset
    // 600.
    if (sent > 0) done += sent;
  }
}

// Makes a single read, so it may return fewer bytes than `most`. An empty result means that the
// peer has finished sending.
Bytes receiveOnce(int socket, std::size_t most, milliseconds timeout) {
  await(socket, POLLIN, timeout);
  Bytes received(most);
  const auto got = ::recv(socket, received.data(), most, 0);
  if (got < 0) failWithErrno("recv");
  received.resize(got);
  return received;
}

}  // namespace

TcpStream::TcpStream(int socket, milliseconds timeout) : socket_(socket), timeout_(timeout) {}

TcpStream TcpStream::connect(const std::string& host, int port, milliseconds timeout) {
  return TcpStream(connectTcp(host, port, timeout), timeout);
}

// Leaves -1 behind, so that the other object's destructor does not close the descriptor now held
// here.
TcpStream::TcpStream(TcpStream&& other) noexcept
    : socket_(std::exchange(other.socket_, -1)), timeout_(other.timeout_) {}

TcpStream& TcpStream::operator=(TcpStream&& other) noexcept {
  close();
  socket_ = std::exchange(other.socket_, -1);
  timeout_ = other.timeout_;
  return *this;
}

TcpStream::~TcpStream() { close(); }

void TcpStream::send(ByteView bytes) {
  if (socket_ < 0) fail("the connection is closed");
  sendAll(socket_, bytes, timeout_);
}

Bytes TcpStream::receive(std::size_t most) {
  if (socket_ < 0) fail("the connection is closed");
  return receiveOnce(socket_, most, timeout_);
}

void TcpStream::close() {
  // Forgets the number as it closes it, which makes a second call harmless: the system may already
  // have given the same number to another file.
  if (socket_ >= 0) ::close(std::exchange(socket_, -1));
}

UdpSocket::UdpSocket() : socket_(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
  if (socket_ < 0) failWithErrno("socket");
}

UdpSocket::UdpSocket(UdpSocket&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
  close();
  socket_ = std::exchange(other.socket_, -1);
  return *this;
}

UdpSocket::~UdpSocket() { close(); }

void UdpSocket::bind(const std::string& host, int port) {
  const auto address = addressOf(host, port);
  if (::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    failWithErrno(fmt::format("bind {}:{}", host, port));
  }
}

// Tells which port the system chose after a bind to port 0.
int UdpSocket::localPort() const {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) failWithErrno("getsockname");
  return ntohs(address.sin_port);
}

// Sends nothing: it fixes the peer that `send` writes to, and the system then delivers only
// datagrams from that peer.
void UdpSocket::connect(const std::string& host, int port) {
  const auto address = addressOf(host, port);
  if (::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    failWithErrno("connect");
  }
}

std::size_t UdpSocket::send(ByteView bytes) {
  if (socket_ < 0) fail("the socket is closed");
  const auto sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  if (sent < 0) failWithErrno("send");
  return sent;
}

std::size_t UdpSocket::sendTo(ByteView bytes, const std::string& host, int port) {
  if (socket_ < 0) fail("the socket is closed");
  const auto address = addressOf(host, port);
  const auto sent = ::sendto(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL,
                             reinterpret_cast<const sockaddr*>(&address), sizeof address);
  if (sent < 0) failWithErrno("sendto");
  return sent;
}

Datagram UdpSocket::receive(milliseconds timeout) {
  if (socket_ < 0) fail("the socket is closed");
  await(socket_, POLLIN, timeout);
  Datagram datagram;
  // Larger than any UDP datagram over IPv4 can be, so none is cut short. An empty datagram is
  // valid and gives empty bytes.
  datagram.bytes.resize(65536);
  sockaddr_in sender{};
  socklen_t length = sizeof sender;
  const auto got = ::recvfrom(socket_, datagram.bytes.data(), datagram.bytes.size(), 0,
                              reinterpret_cast<sockaddr*>(&sender), &length);
  if (got < 0) failWithErrno("recvfrom");
  datagram.bytes.resize(got);
  char host[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &sender.sin_addr, host, sizeof host);
  datagram.host = host;
  datagram.port = ntohs(sender.sin_port);
  return datagram;
}

// Unlike `receive`, reports a timeout as false instead of throwing; a timeout of 0 only looks.
bool UdpSocket::readable(milliseconds timeout) {
  if (socket_ < 0) fail("the socket is closed");
  pollfd watched{.fd = socket_, .events = POLLIN, .revents = 0};
  int ready = 0;
  do ready = poll(&watched, 1, static_cast<int>(timeout.count()));
  while (ready < 0 && errno == EINTR);
  if (ready < 0) failWithErrno("poll");
  return ready > 0;
}

void UdpSocket::close() {
  if (socket_ >= 0) ::close(std::exchange(socket_, -1));
}

// The steps run on the new thread, so what they touch must be ready for that. The thread works on
// copies of the arguments and does not use `this`.
AsyncTcp::AsyncTcp(std::string host, int port, Bytes request, Steps steps, milliseconds timeout) {
  thread_ = std::thread([=, lock = lock_, socket = socket_, steps = std::move(steps)] {
    try {
      const int connected = connectTcp(host, port, timeout);
      {
        // Published only once connected, so `close` cannot cut the connecting short and waits for
        // it instead.
        const std::lock_guard guard(*lock);
        *socket = connected;
      }
      sendAll(connected, request, timeout);
      if (steps.sent) steps.sent(request.size());
      // One read of at most 1024 bytes is the whole answer; anything after it is left unread.
      auto received = receiveOnce(connected, 1024, timeout);
      if (steps.received) steps.received(std::move(received));
    } catch (const std::exception& error) {
      // Also reached when `sent` or `received` throws a standard exception.
      if (steps.failed) steps.failed(error.what());
    }
    // Closing under the lock keeps `close` from shutting down a number that the system has already
    // handed out again.
    const std::lock_guard guard(*lock);
    if (*socket >= 0) ::close(std::exchange(*socket, -1));
  });
}

AsyncTcp::~AsyncTcp() { close(); }

void AsyncTcp::close() {
  {
    // Shutting the socket down wakes the thread from its wait at once.
    const std::lock_guard guard(*lock_);
    if (*socket_ >= 0) ::shutdown(*socket_, SHUT_RDWR);
  }
  // Joined after the lock is released, since the thread needs that lock to finish. Must not be
  // called from a step: a thread cannot join itself.
  if (thread_.joinable()) thread_.join();
}

std::string httpPost(const std::string& url, std::string_view body, const std::string& contentType,
                     milliseconds timeout) {
  constexpr std::string_view scheme = "http://";
  if (!url.starts_with(scheme)) fail("{} is not an http address", url);
  const auto rest = url.substr(scheme.size());
  const auto slash = rest.find('/');
  const auto authority = rest.substr(0, slash);
  const auto target = slash == std::string::npos ? "/" : rest.substr(slash);
  const auto colon = authority.rfind(':');
  const auto host = authority.substr(0, colon);
  const int port = colon == std::string::npos ? 80 : std::stoi(authority.substr(colon + 1));

  const int socket = connectTcp(host, port, timeout);
  // Closes the socket on every way out, exceptions included; the deleter frees no memory, as the
  // pointer leads to a local.
  const std::unique_ptr<const int, void (*)(const int*)> closing(&socket, [](const int* open) { ::close(*open); });
  const auto head =
      fmt::format("POST {} HTTP/1.1\r\nHost: {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n",
                  target, authority, contentType, body.size());
  sendAll(socket, toBytes(head + std::string(body)), timeout);

  // The peer closes the connection at the end of its answer.
  std::string answer;
  // One deadline for the whole answer: with a timeout of 5000 ms and 1200 gone, the next read may
  // wait 3800. Connecting and sending have had their own limits before.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
    // Has to come before the read, because `poll` takes a negative timeout as no limit.
    if (left <= milliseconds(0)) fail("the answer took too long");
    const auto piece = receiveOnce(socket, 4096, left);
    if (piece.empty()) break;
    answer.append(piece.begin(), piece.end());
    // Tested after each piece, so the text held stays within 1 MiB plus one piece of 4096 bytes.
    if (answer.size() > (1 << 20)) fail("the answer is too long");
  }
  // The first blank line ends the headers. The status is not examined, so the body of a 404 is
  // returned like that of a 200.
  const auto blank = answer.find("\r\n\r\n");
  if (!answer.starts_with("HTTP/") || blank == std::string::npos) fail("the answer is not HTTP");
  return answer.substr(blank + 4);
}

}  // namespace engine
