// Network services of the online features: an HTTP GET that gives the response headers, one UDP
// exchange (a request datagram and the reply that answers it), a TCP connection read line by
// line, and a probe whether a host can be reached. Each has a time-out and waits cooperatively:
// window events keep flowing while it waits, and a wait that times out reports it instead of
// hanging. Texts sent and received are bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vovevez::platform {

// A web request: start a GET, ask whether it still executes, read a response header. A request
// that gets no complete answer within its time-out is aborted and counts as failed.
class HttpRequest {
public:
    HttpRequest();
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    void setTimeoutMilliseconds(int milliseconds) { timeout_ = milliseconds; }
    int timeoutMilliseconds() const { return timeout_; }
    // Starts a GET of `url` (an earlier request still running is aborted first).
    void start(const std::string& url);
    bool stillExecuting() const;
    // True when the request ended with a success status (2xx) in time.
    bool succeeded() const { return finished_ && ok_; }
    // The value of a response header of the last finished request; "" when it has none.
    std::string responseHeader(const std::string& name) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int timeout_ = 30000;
    bool finished_ = false;
    bool ok_ = false;
};

// True when a TCP connection to `host` (a name or a dotted address) and `port` can be made within
// the time-out; the connection is closed again at once.
bool canConnect(const std::string& host, std::uint16_t port, int timeoutMilliseconds);

// One UDP exchange over a connected socket: the datagram goes to `address` (a dotted IPv4 or
// IPv6 address) and `port`; the first datagram from that peer that `accept` takes is the reply.
// Datagrams that `accept` refuses are dropped and the wait goes on until the time-out.
struct UdpExchange {
    enum class Status { Received, SendFailed, ReceiveFailed };
    Status status = Status::ReceiveFailed;
    std::string reply;
};
UdpExchange exchangeDatagram(const std::string& address, std::uint16_t port, const std::string& datagram,
                             int timeoutMilliseconds, const std::function<bool(const std::string&)>& accept);

// A TCP connection for a line dialogue: connect, send text, read the peer's lines one by one.
class TcpLineConnection {
public:
    // The numbers a failure message shows for a connection that is still busy.
    enum class State : int { Closed = 0, Connecting = 1, Connected = 2, Closing = 3 };

    TcpLineConnection();
    ~TcpLineConnection();
    TcpLineConnection(const TcpLineConnection&) = delete;
    TcpLineConnection& operator=(const TcpLineConnection&) = delete;

    State state() const;
    // Starts connecting; the result shows in state() and in the lines that arrive.
    void connectTo(const std::string& host, std::uint16_t port);
    // Sends text as it is; false when the connection is not open.
    bool send(const std::string& text);
    // The next line from the peer, without its line end (CR LF or LF), waiting at most until
    // the time-out; nothing when it ran out or the connection ended first.
    std::optional<std::string> readLine(int timeoutMilliseconds);
    // Closes the connection (pending output is sent first); closing a closed one does nothing.
    void close();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The first address of a host name, IPv4 before IPv6, as text (a dotted address gives itself);
// "" when the name has none.
std::string firstHostAddress(const std::string& hostName);

}  // namespace vovevez::platform
