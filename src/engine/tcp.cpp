/*
 * Sends one request to a host and gathers the reply until the caller's isComplete accepts it, with
 * blocking calls on a socket that lives only for that exchange. exchange wraps converse in
 * whileWaiting, so a worker gives up its turn for the whole conversation.
 */
#include "engine/tcp.h"

#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QTcpSocket>

#include "engine/checked.h"
#include "engine/private/turns.h"

namespace engine {
namespace {

Bytes converse(const Exchange& exchange) {
  QTcpSocket socket;
  const auto failed = [&] { fail("{}:{}: {}", exchange.host, exchange.port, socket.errorString().toStdString()); };

  socket.setProxy(QNetworkProxy::NoProxy);
  socket.connectToHost(QString::fromStdString(exchange.host), exchange.port, QIODevice::ReadWrite,
                       QAbstractSocket::IPv4Protocol);
  if (!socket.waitForConnected(exchange.connectTimeout.count())) failed();
  socket.write(reinterpret_cast<const char*>(exchange.request.data()), exchange.request.size());

  // One deadline spans all the pieces: with 5000 ms allowed and 3000 spent, the next wait gets at
  // most 2000.
  const QDeadlineTimer deadline(exchange.replyTimeout);
  Bytes received;
  do {
    if (deadline.hasExpired()) fail("the reply took too long");
    if (!socket.waitForReadyRead(deadline.remainingTime())) failed();
    const auto piece = socket.readAll();
    received.insert(received.end(), piece.begin(), piece.end());
    // Checked before isComplete, so a reply that is too long fails even if it is complete.
    if (received.size() > exchange.longestReply) fail("the reply is longer than {} bytes", exchange.longestReply);
  } while (!exchange.isComplete(received));
  return received;
}

}  // namespace

Bytes exchange(const Exchange& exchange) {
  Bytes reply;
  whileWaiting([&] { reply = converse(exchange); });
  return reply;
}

}  // namespace engine
