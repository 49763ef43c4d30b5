// Servers on 127.0.0.1 for the online tests: free ports, outside server programs started by a test
// and stopped by their process id, and small scripted servers inside the test process (a web
// server with a fixed answer, an SMTP server that follows a script, servers that never speak or
// that hang up without a word). What a test waits for is an event of these servers, never a span
// of time.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mail/dns_message.h"
#include "platform/network.h"
#include "platform/waits.h"

namespace vovevez::testing {

inline std::uint16_t freeTcpPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

inline std::uint16_t freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

// An outside server program, killed by its process id when the test is done with it.
class ServerProcess {
public:
    ~ServerProcess() { stop(); }

    // Starts the program and waits until `ready` says it serves, or the program ended.
    bool start(const QString& program, const QStringList& arguments, const std::function<bool()>& ready)
    {
        process_ = std::make_unique<QProcess>();
        process_->setProcessChannelMode(QProcess::MergedChannels);
        process_->start(program, arguments);
        if (!process_->waitForStarted(-1)) return false;
        // Asked again after each short pause; the pause ends early when the program ends.
        while (!ready()) {
            if (process_->waitForFinished(50) || process_->state() != QProcess::Running) return false;
        }
        return true;
    }

    void stop()
    {
        if (!process_ || process_->state() == QProcess::NotRunning) return;
        process_->kill();
        process_->waitForFinished(-1);
    }

    std::string output() const { return process_ ? process_->readAll().toStdString() : std::string(); }

private:
    std::unique_ptr<QProcess> process_;
};

// The Debian interpreter, which has the packaged mail server module.
inline const QString kPython = "/usr/bin/python3";

// Probes for a server that is starting: a probe that gets no answer in its short time is simply
// asked again, so a slow machine only makes the start take longer.
inline bool tcpServes(std::uint16_t port) { return platform::canConnect("127.0.0.1", port, 200); }

// A DNS server answers an MX query on the port (any answer will do).
inline bool dnsServes(std::uint16_t port)
{
    return platform::exchangeDatagram("127.0.0.1", port, mxQueryDatagram("example.test", 7), 200,
                                      [](const std::string&) { return true; })
               .status == platform::UdpExchange::Status::Received;
}

// A reply of the servers below that closes the connection instead of answering.
inline const std::string kHangUp = "<hang up>";

// A server inside the test process that accepts connections and answers each one with `reply`
// once the request's empty line came (kHangUp: closes it without a word); an empty reply never
// answers. `onRequest` runs when a whole request has come, before the reply.
class FixedWebServer {
public:
    explicit FixedWebServer(std::string reply, std::function<void()> onRequest = nullptr)
        : reply_(std::move(reply)), onRequest_(std::move(onRequest))
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    request_ += socket->readAll();
                    if (!request_.contains("\r\n\r\n")) return;
                    request_.clear();
                    if (onRequest_) onRequest_();
                    if (reply_ == kHangUp) {
                        socket->disconnectFromHost();
                    } else if (!reply_.empty()) {
                        socket->write(reply_.data(), static_cast<qint64>(reply_.size()));
                        socket->disconnectFromHost();
                    }
                });
            }
        });
    }
    std::uint16_t port() const { return server_.serverPort(); }

private:
    QTcpServer server_;
    std::string reply_;
    std::function<void()> onRequest_;
    QByteArray request_;
};

// An SMTP server inside the test process: it greets with the first reply of its script and
// answers every line it receives with the next one; between "data"'s reply and the line "." it
// only collects. An empty script never speaks; kHangUp in the script closes the connection there.
// `onConnection` runs when a connection arrives, before the greeting.
class ScriptedSmtpServer {
public:
    explicit ScriptedSmtpServer(std::vector<std::string> replies, std::function<void()> onConnection = nullptr)
        : replies_(replies.begin(), replies.end()), onConnection_(std::move(onConnection))
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                    readLines(socket);
                    closed = true;
                });
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { readLines(socket); });
                if (onConnection_) onConnection_();
                sayNext(socket);
            }
        });
    }
    std::uint16_t port() const { return server_.serverPort(); }
    // Every line received, in order.
    std::vector<std::string> received;
    // True once a connection ended: everything its peer sent has been received.
    bool closed = false;

private:
    void readLines(QTcpSocket* socket)
    {
        buffer_ += socket->readAll();
        for (qsizetype end = buffer_.indexOf("\r\n"); end >= 0; end = buffer_.indexOf("\r\n")) {
            const std::string line = buffer_.left(end).toStdString();
            buffer_.remove(0, end + 2);
            received.push_back(line);
            if (inData_) {
                if (line == ".") inData_ = false;
                else continue;
            } else if (line == "data") {
                inData_ = true;
            }
            sayNext(socket);
        }
    }

    void sayNext(QTcpSocket* socket)
    {
        if (replies_.empty() || socket->state() != QAbstractSocket::ConnectedState) return;
        const std::string reply = replies_.front() + "\r\n";
        replies_.pop_front();
        if (reply == kHangUp + "\r\n") {
            socket->disconnectFromHost();
            return;
        }
        socket->write(reply.data(), static_cast<qint64>(reply.size()));
    }
    QTcpServer server_;
    std::deque<std::string> replies_;
    std::function<void()> onConnection_;
    QByteArray buffer_;
    bool inData_ = false;
};

// A DNS server inside the test process that answers every query with a reply built for the
// query's identifier; `first`, when set, builds a datagram sent just before that reply.
class FixtureDnsServer {
public:
    explicit FixtureDnsServer(std::function<std::string(std::uint16_t id)> reply,
                              std::function<std::string(std::uint16_t id)> first = nullptr)
        : reply_(std::move(reply)), first_(std::move(first))
    {
        socket_.bind(QHostAddress::LocalHost, 0);
        QObject::connect(&socket_, &QUdpSocket::readyRead, [this] {
            while (socket_.hasPendingDatagrams()) {
                QByteArray query(static_cast<int>(socket_.pendingDatagramSize()), '\0');
                QHostAddress from;
                quint16 fromPort = 0;
                socket_.readDatagram(query.data(), query.size(), &from, &fromPort);
                ++queries;
                if (query.size() < 2) continue;
                const auto id = static_cast<std::uint16_t>(static_cast<unsigned char>(query[0]) << 8 |
                                                           static_cast<unsigned char>(query[1]));
                if (first_) {
                    const std::string before = first_(id);
                    socket_.writeDatagram(before.data(), static_cast<qint64>(before.size()), from, fromPort);
                }
                const std::string answer = reply_(id);
                socket_.writeDatagram(answer.data(), static_cast<qint64>(answer.size()), from, fromPort);
            }
        });
    }
    std::uint16_t port() const { return socket_.localPort(); }
    int queries = 0;

private:
    QUdpSocket socket_;
    std::function<std::string(std::uint16_t)> reply_;
    std::function<std::string(std::uint16_t)> first_;
};

}  // namespace vovevez::testing
