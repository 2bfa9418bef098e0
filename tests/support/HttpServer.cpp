/*
 * Answers HTTP clients on one background thread, one connection after another. The constructor
 * takes a loopback port and starts the thread, which reads a request, looks its path up among the
 * replies and sends what the reply's delivery asks for. The mutex guards the replies and the
 * requested paths, which the caller's threads use too; the sockets kept waiting belong to the
 * server's thread until the destructor has joined it.
 */
#include "tests/support/HttpServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace test {
namespace {

/// A client that never gives up still sees its trickle end.
constexpr std::chrono::minutes kLongestTrickle{2};

/// Empty when the client hangs up before its request is complete.
std::string readRequestedPath(int client) {
    std::string request;
    // One byte at a time, so that reading stops right at the blank line that ends the headers.
    for (char byte = 0; !request.ends_with("\r\n\r\n"); request += byte) {
        if (recv(client, &byte, 1, 0) != 1) return {};
    }
    std::string method;
    std::string path;
    // "GET /a.zip HTTP/1.1" gives the path "/a.zip".
    std::istringstream(request) >> method >> path;
    return path;
}

std::string bytesOf(const HttpServer::Reply& reply) {
    using enum HttpServer::Delivery;
    if (reply.delivery == Silence) return {};
    std::ostringstream bytes;
    bytes << "HTTP/1.1 " << reply.status << " Status\r\nConnection: close\r\n";
    if (!reply.location.empty()) bytes << "Location: " << reply.location << "\r\n";
    // Without a length, the client takes whatever comes until the connection closes as the body.
    if (reply.delivery == Endless) return bytes.str() + "\r\n";
    bytes << "Content-Length: " << reply.body.size() << "\r\n\r\n";
    if (reply.delivery == Trickle) return bytes.str();
    // The length above is that of the whole body, so a client can tell that it was cut: of 9
    // bytes, 9 are announced and 4 sent.
    bytes << reply.body.substr(0, reply.body.size() / (reply.delivery == Whole ? 1 : 2));
    return bytes.str();
}

}  // namespace

HttpServer::HttpServer() : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays 0, which lets the system pick a free one; getsockname then tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(m_socket, generic, size) != 0 || listen(m_socket, SOMAXCONN) != 0) std::abort();
    getsockname(m_socket, generic, &size);
    m_port = ntohs(address.sin_port);
    m_thread = std::thread(&HttpServer::acceptClients, this);
    // A starting thread holds the allocator's locks, which a process forked now would inherit.
    m_started.wait();
}

HttpServer::~HttpServer() {
    // Makes the waiting accept4 fail, which ends the thread's loop. The socket is closed only
    // after the join, so that the thread cannot use a number that has been given to another file.
    shutdown(m_socket, SHUT_RDWR);
    m_thread.join();
    close(m_socket);
    for (const int client : m_keptWaiting) close(client);
}

std::string HttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::string HttpServer::serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(m_mutex);
    m_replies[path] = std::move(reply);
    return url(path);
}

std::vector<std::string> HttpServer::requests() const {
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

void HttpServer::acceptClients() {
    m_started.count_down();
    for (int client; (client = accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        // The next client waits until this returns, which for an endless body is when the client
        // hangs up.
        answer(client);
    }
}

void HttpServer::answer(int client) {
    // A copy, so that a slow delivery does not hold the mutex and new replies can be set
    // meanwhile.
    const Reply reply = takeRequest(readRequestedPath(client));
    const std::string bytes = bytesOf(reply);
    // MSG_NOSIGNAL turns a client that hung up into an error; otherwise SIGPIPE would end the
    // process.
    send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    while (reply.delivery == Delivery::Endless && !reply.body.empty() &&
           send(client, reply.body.data(), reply.body.size(), MSG_NOSIGNAL) > 0) {
    }
    if (reply.delivery == Delivery::Trickle) trickle(client, reply);
    if (reply.delivery == Delivery::Stall || reply.delivery == Delivery::Silence) {
        // Left open, so that the client sees neither more data nor an end; the destructor closes
        // it.
        m_keptWaiting.push_back(client);
    } else {
        close(client);
    }
}

void HttpServer::trickle(int client, const Reply& reply) {
    const auto end = std::chrono::steady_clock::now() + kLongestTrickle;
    // substr shortens the last piece: a body of 10 bytes in pieces of 4 goes out as 4, 4 and 2.
    for (std::size_t sent = 0; sent < reply.body.size() && std::chrono::steady_clock::now() < end;
         sent += reply.piece) {
        std::this_thread::sleep_for(reply.pause);
        const std::string piece = reply.body.substr(sent, reply.piece);
        if (send(client, piece.data(), piece.size(), MSG_NOSIGNAL) <= 0) return;
    }
}

HttpServer::Reply HttpServer::takeRequest(const std::string& path) {
    const std::lock_guard lock(m_mutex);
    // An empty path means that the client hung up early, which does not count as a request.
    if (!path.empty()) m_requests.push_back(path);
    const auto found = m_replies.find(path);
    return found == m_replies.end() ? Reply{.body = "Not here", .status = 404} : found->second;
}

}  // namespace test
