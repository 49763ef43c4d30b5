/*
 * Offers HTTP requests, a connection test, host lookup, a single datagram exchange and a
 * line-based TCP connection on top of Qt's sockets. An HTTP request runs in the background and is
 * polled, while the connection test, the datagram exchange and readLine wait with
 * waitUntilOrTimeout until a socket state or a flag set by a signal changes. Those signals need a
 * running event loop. Failures come back as false, an empty value or a status.
 */
#include "platform/network.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>
#include <QUrl>

#include "platform/waits.h"

namespace vovevez::platform {

namespace {

// What is left of a time-out that began at `started`.
int remaining(const QElapsedTimer& started, int timeoutMilliseconds)
{
    // Never negative: with a time-out of 500 and 620 milliseconds elapsed it gives 0.
    return std::max(0, timeoutMilliseconds - static_cast<int>(started.elapsed()));
}

}  // namespace

// ---------------------------------------------------------------------------------------------

struct HttpRequest::Impl {
    QNetworkAccessManager manager;
    // Becomes null by itself once the finished reply has been deleted, so the tests of this
    // pointer never see a dangling one.
    QPointer<QNetworkReply> reply;
    QTimer deadline;
    QList<QNetworkReply::RawHeaderPair> headers;
};

HttpRequest::HttpRequest() : impl_(std::make_unique<Impl>())
{
    impl_->deadline.setSingleShot(true);
    QObject::connect(&impl_->deadline, &QTimer::timeout, [this] {
        // Aborting makes the reply emit finished with an error, so a time-out ends in the same
        // lambda as an answer, with ok_ false.
        if (impl_->reply) impl_->reply->abort();
    });
}

HttpRequest::~HttpRequest()
{
    if (impl_->reply) {
        // Disconnecting must come before abort(), which emits finished at once and would run the
        // lambda on an object being destroyed.
        impl_->reply->disconnect();
        impl_->reply->abort();
        impl_->reply->deleteLater();
    }
}

void HttpRequest::start(const std::string& url)
{
    if (impl_->reply) {
        // The earlier request is cut off first, so its late end cannot mark the new one as
        // finished.
        impl_->reply->disconnect();
        impl_->reply->abort();
        impl_->reply->deleteLater();
    }
    finished_ = false;
    ok_ = false;
    impl_->headers.clear();
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    // Follows redirects, except from https to http; the status tested below is that of the last
    // answer.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = impl_->manager.get(request);
    impl_->reply = reply;
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
        impl_->deadline.stop();
        // Without any HTTP answer the attribute is empty and converts to 0, which fails the range
        // test.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        ok_ = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
        // Copied here because the reply is about to be deleted, while responseHeader may be called
        // much later.
        impl_->headers = reply->rawHeaderPairs();
        finished_ = true;
        reply->deleteLater();
    });
    // Starting the timer again also replaces the deadline of an earlier request. A time-out of 0
    // or less aborts on the next pass of the event loop.
    impl_->deadline.start(std::max(0, timeout_));
}

// Both tests are needed: the finished reply lives on until the event loop deletes it, and before
// the first start there is no reply.
bool HttpRequest::stillExecuting() const { return impl_->reply && !finished_; }

// Header names match in any case. The result is empty for a missing header and also until the
// request has finished.
std::string HttpRequest::responseHeader(const std::string& name) const
{
    const QByteArray wanted = QByteArray::fromStdString(name).toLower();
    for (const auto& [key, value] : impl_->headers) {
        if (key.toLower() == wanted) return value.toStdString();
    }
    return {};
}

// ---------------------------------------------------------------------------------------------

bool canConnect(const std::string& host, std::uint16_t port, int timeoutMilliseconds)
{
    QTcpSocket socket;
    socket.connectToHost(QString::fromStdString(host), port);
    const bool connected = waitUntilOrTimeout(
        [&] {
            // A refused connection or a failed lookup returns the socket to the unconnected state,
            // so the wait ends early and does not use up the time-out.
            return socket.state() == QAbstractSocket::ConnectedState ||
                   socket.state() == QAbstractSocket::UnconnectedState;
        },
        timeoutMilliseconds);
    const bool open = connected && socket.state() == QAbstractSocket::ConnectedState;
    socket.abort();
    return open;
}

// A numeric address comes back without a lookup. For a name, the first IPv4 address wins over
// earlier IPv6 ones, and a failed lookup gives an empty string. The lookup blocks the calling
// thread.
std::string firstHostAddress(const std::string& hostName)
{
    const QString name = QString::fromStdString(hostName);
    QHostAddress literal;
    if (literal.setAddress(name)) return literal.toString().toStdString();
    const QHostInfo info = QHostInfo::fromName(name);
    for (const QHostAddress& address : info.addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol) return address.toString().toStdString();
    }
    return info.addresses().isEmpty() ? std::string() : info.addresses().first().toString().toStdString();
}

// ---------------------------------------------------------------------------------------------

UdpExchange exchangeDatagram(const std::string& address, std::uint16_t port, const std::string& datagram,
                             int timeoutMilliseconds, const std::function<bool(const std::string&)>& accept)
{
    UdpExchange result;
    QHostAddress peer;
    // Only numeric addresses parse here; a host name gives SendFailed, so resolve it with
    // firstHostAddress beforehand.
    if (!peer.setAddress(QString::fromStdString(address))) {
        result.status = UdpExchange::Status::SendFailed;
        return result;
    }
    QUdpSocket socket;
    // A connected socket: the system hands on only datagrams from the server asked.
    socket.connectToHost(peer, port);
    if (!socket.waitForConnected(1000) ||
        socket.write(datagram.data(), static_cast<qint64>(datagram.size())) != static_cast<qint64>(datagram.size())) {
        result.status = UdpExchange::Status::SendFailed;
        return result;
    }
    bool answered = false;
    const auto readPending = [&] {
        // One signal may stand for several datagrams, so the loop reads on until one is accepted
        // or none is left. Datagrams that `accept` rejects are dropped and the wait continues.
        while (!answered && socket.hasPendingDatagrams()) {
            QByteArray bytes(static_cast<int>(std::max<qint64>(0, socket.pendingDatagramSize())), '\0');
            const qint64 got = socket.readDatagram(bytes.data(), bytes.size());
            if (got < 0) break;
            bytes.truncate(static_cast<int>(got));
            const std::string reply = bytes.toStdString();
            if (accept(reply)) {
                result.reply = reply;
                answered = true;
            }
        }
    };
    QObject::connect(&socket, &QUdpSocket::readyRead, readPending);
    waitUntilOrTimeout([&] { return answered; }, timeoutMilliseconds);
    socket.disconnect();
    result.status = answered ? UdpExchange::Status::Received : UdpExchange::Status::ReceiveFailed;
    return result;
}

// ---------------------------------------------------------------------------------------------

struct TcpLineConnection::Impl {
    QTcpSocket socket;
    // TCP delivers a stream without message borders, so pieces collect here until readLine finds a
    // whole line.
    QByteArray received;
};

TcpLineConnection::TcpLineConnection() : impl_(std::make_unique<Impl>())
{
    QObject::connect(&impl_->socket, &QTcpSocket::readyRead, &impl_->socket,
                     [this] { impl_->received += impl_->socket.readAll(); });
}

TcpLineConnection::~TcpLineConnection()
{
    impl_->socket.disconnect();
    impl_->socket.abort();
}

TcpLineConnection::State TcpLineConnection::state() const
{
    switch (impl_->socket.state()) {
    case QAbstractSocket::UnconnectedState: return State::Closed;
    case QAbstractSocket::ConnectedState: return State::Connected;
    case QAbstractSocket::ClosingState: return State::Closing;
    // Looking up the host name also counts as connecting.
    default: return State::Connecting;
    }
}

void TcpLineConnection::connectTo(const std::string& host, std::uint16_t port)
{
    // Drops what is left of an earlier connection, so that it is not read as the new peer's
    // answer.
    impl_->received.clear();
    impl_->socket.abort();
    impl_->socket.connectToHost(QString::fromStdString(host), port);
}

bool TcpLineConnection::send(const std::string& text)
{
    if (impl_->socket.state() != QAbstractSocket::ConnectedState) return false;
    // True means that the socket took the whole text into its buffer, not that the peer has
    // received it.
    return impl_->socket.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
}

std::optional<std::string> TcpLineConnection::readLine(int timeoutMilliseconds)
{
    QElapsedTimer started;
    started.start();
    const auto lineEnd = [this] { return impl_->received.indexOf('\n'); };
    // A peer that hung up after its last line still has that line read.
    const auto over = [this] {
        return impl_->socket.state() == QAbstractSocket::UnconnectedState && impl_->socket.bytesAvailable() == 0;
    };
    waitUntilOrTimeout([&] { return lineEnd() >= 0 || over(); }, remaining(started, timeoutMilliseconds));
    const qsizetype end = lineEnd();
    // Nothing is removed on a time-out, so a half-received line stays in the buffer and a later
    // call can complete it.
    if (end < 0) return std::nullopt;
    // With "OK\r\nNEXT" received, `end` is 3: the line is "OK\r", "NEXT" stays for the next call,
    // and "OK" is returned once the carriage return is cut.
    QByteArray line = impl_->received.left(end);
    impl_->received.remove(0, end + 1);
    if (line.endsWith('\r')) line.chop(1);
    return line.toStdString();
}

void TcpLineConnection::close()
{
    if (impl_->socket.state() == QAbstractSocket::UnconnectedState) return;
    // Lets buffered text go out before closing; the wait below gives this two seconds, and abort()
    // then discards the rest. Lines already received stay readable.
    impl_->socket.disconnectFromHost();
    if (impl_->socket.state() != QAbstractSocket::UnconnectedState)
        waitUntilOrTimeout([this] { return impl_->socket.state() == QAbstractSocket::UnconnectedState; }, 2000);
    impl_->socket.abort();
}

}  // namespace vovevez::platform
