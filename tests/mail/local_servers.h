// Servers on 127.0.0.1 for the online tests: free ports, outside server programs started by a test
// and stopped by their process id, and small scripted servers inside the test process (a web
// server with a fixed answer, an SMTP server that follows a script, a server that never speaks).
#pragma once

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <deque>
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

    // Starts the program and waits until `ready` says it serves (at most ten seconds).
    bool start(const QString& program, const QStringList& arguments, const std::function<bool()>& ready)
    {
        process_ = std::make_unique<QProcess>();
        process_->setProcessChannelMode(QProcess::MergedChannels);
        process_->start(program, arguments);
        if (!process_->waitForStarted(5000)) return false;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            if (process_->state() != QProcess::Running) return false;
            if (ready()) return true;
            platform::waitUntilOrTimeout([] { return false; }, 50);
        }
        return false;
    }

    void stop()
    {
        if (!process_ || process_->state() == QProcess::NotRunning) return;
        process_->kill();
        process_->waitForFinished(5000);
    }

    std::string output() const { return process_ ? process_->readAll().toStdString() : std::string(); }

private:
    std::unique_ptr<QProcess> process_;
};

// The Debian interpreter, which has the packaged mail server module.
inline const QString kPython = "/usr/bin/python3";

inline bool tcpServes(std::uint16_t port) { return platform::canConnect("127.0.0.1", port, 200); }

// A DNS server answers an MX query on the port (any answer will do).
inline bool dnsServes(std::uint16_t port)
{
    return platform::exchangeDatagram("127.0.0.1", port, mxQueryDatagram("example.test", 7), 200,
                                      [](const std::string&) { return true; })
               .status == platform::UdpExchange::Status::Received;
}

// A server inside the test process that accepts connections and answers each one with `reply`
// once the request's empty line came; an empty reply never answers.
class FixedWebServer {
public:
    explicit FixedWebServer(std::string reply) : reply_(std::move(reply))
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    request_ += socket->readAll();
                    if (!reply_.empty() && request_.contains("\r\n\r\n")) {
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
    QByteArray request_;
};

// An SMTP server inside the test process: it greets with the first reply of its script and
// answers every line it receives with the next one; between "data"'s reply and the line "." it
// only collects. An empty script never speaks.
class ScriptedSmtpServer {
public:
    explicit ScriptedSmtpServer(std::vector<std::string> replies) : replies_(replies.begin(), replies.end())
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                sayNext(socket);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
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
                });
            }
        });
    }
    std::uint16_t port() const { return server_.serverPort(); }
    // Every line received, in order.
    std::vector<std::string> received;

private:
    void sayNext(QTcpSocket* socket)
    {
        if (replies_.empty()) return;
        const std::string reply = replies_.front() + "\r\n";
        replies_.pop_front();
        socket->write(reply.data(), static_cast<qint64>(reply.size()));
    }
    QTcpServer server_;
    std::deque<std::string> replies_;
    QByteArray buffer_;
    bool inData_ = false;
};

// A DNS server inside the test process that answers every query with a reply built for the
// query's identifier.
class FixtureDnsServer {
public:
    explicit FixtureDnsServer(std::function<std::string(std::uint16_t id)> reply) : reply_(std::move(reply))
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
};

}  // namespace vovevez::testing
