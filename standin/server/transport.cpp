/*
 * Runs one Qt event loop over two loopback listeners and, if asked, standard input. Each accepted
 * socket gets a handler that gathers bytes until a whole packet opens, passes it to the shared
 * Server, writes the reply and closes. The callbacks run one at a time on the thread that called
 * serve, so they use the Server without locking.
 */
#include "standin/server/transport.h"

#include <array>
#include <cstdio>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <fmt/format.h>
#include <unistd.h>

#include "standin/server/server.h"

namespace standin {
namespace {

constexpr std::size_t largestPacket = 64 * 1024;
constexpr std::chrono::seconds patience{5};

void printLine(const std::string& line) {
  fmt::print("{}\n", line);
  // Piped output is block-buffered, so without the flush a waiting reader would not see the line
  // yet.
  std::fflush(stdout);
}

// One connection carries one request and its reply.
void attend(Server& server, QTcpSocket* socket) {
  QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  // Counts from acceptance and is not restarted by new data. The socket is the timer's context, so
  // deleting it cancels the shot.
  QTimer::singleShot(patience, socket, &QTcpSocket::abort);
  QObject::connect(socket, &QTcpSocket::readyRead, socket, [&server, socket, received = Bytes()]() mutable {
    received += socket->readAll().toStdString();
    if (received.size() > largestPacket) return socket->abort();
    const auto packet = openPacket(received);
    if (!packet) return;
    // Without a reply the connection closes with nothing sent. After a write, disconnectFromHost
    // still lets the pending bytes go out.
    if (const auto reply = server.answer(*packet)) socket->write(QByteArray::fromStdString(gzip(*reply)));
    socket->disconnectFromHost();
  });
}

// So does one on the text port: a line and its answer.
void attendText(Server& server, QTcpSocket* socket) {
  QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  QTimer::singleShot(patience, socket, &QTcpSocket::abort);
  QObject::connect(socket, &QTcpSocket::readyRead, socket, [&server, socket, received = Bytes()]() mutable {
    received += socket->readAll().toStdString();
    std::optional<std::string> line;
    try {
      // An empty result means an incomplete packet, which waits for more data; an exception drops
      // the connection.
      line = openTextPacket(received);
    } catch (const std::exception&) {
      return socket->abort();
    }
    if (!line) return;
    socket->write(QByteArray::fromStdString(textPacket(server.answerLine(*line))));
    socket->disconnectFromHost();
  });
}

void listenOn(QTcpServer& listener, int port) {
  if (!listener.listen(QHostAddress::LocalHost, static_cast<quint16>(port))) {
    throw std::runtime_error(fmt::format("cannot listen on port {} ({}); if another stand-in is running, stop it first",
                                         port, listener.errorString().toStdString()));
  }
}

void readControlLines(Server& server, std::string& pending) {
  std::array<char, 4096> chunk{};
  const auto size = ::read(STDIN_FILENO, chunk.data(), chunk.size());
  if (size <= 0) return QCoreApplication::quit();
  pending.append(chunk.data(), size);
  // One read may bring part of a line or several. "a\nb" runs "a" and keeps "b" in pending for the
  // next read.
  for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
    printLine(server.control(pending.substr(0, end)));
    pending.erase(0, end + 1);
  }
}

}  // namespace

void serve(Server& server, int port, int textPort, bool control) {
  // QCoreApplication holds a reference to this count, so it must outlive the application object.
  int noArguments = 0;
  const QCoreApplication application(noArguments, nullptr);

  QTcpServer listener, textListener;
  listenOn(listener, port);
  listenOn(textListener, textPort);
  QObject::connect(&listener, &QTcpServer::newConnection, [&] {
    while (listener.hasPendingConnections()) attend(server, listener.nextPendingConnection());
  });
  QObject::connect(&textListener, &QTcpServer::newConnection, [&] {
    while (textListener.hasPendingConnections()) attendText(server, textListener.nextPendingConnection());
  });

  std::string pending;
  std::optional<QSocketNotifier> input;
  if (control) {
    input.emplace(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&*input, &QSocketNotifier::activated, [&] { readControlLines(server, pending); });
  }

  // Printed once both ports are bound, and taken from the listeners because a requested port 0 is
  // replaced by the one picked.
  printLine(fmt::format("listening {} {}", listener.serverPort(), textListener.serverPort()));
  QCoreApplication::exec();
}

}  // namespace standin
