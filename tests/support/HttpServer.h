#pragma once

#include <chrono>
#include <latch>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

/// A real HTTP server on the loopback interface. A path without a reply gets 404.
class HttpServer {
public:
    enum class Delivery {
        Whole,
        /// Half of the body, then the connection is closed.
        CutOff,
        /// Half of the body, then silence.
        Stall,
        /// Not even the headers.
        Silence,
        /// The body over and over, without a length, until the client hangs up.
        Endless,
        /// The body `Reply::piece` bytes at a time, each after `Reply::pause`, until it ends or
        /// the client hangs up; after two minutes the connection is closed, as for a cut-off.
        Trickle,
    };

    struct Reply {
        std::string body;
        Delivery delivery = Delivery::Whole;
        int status = 200;
        /// Where a redirect leads.
        std::string location;
        /// How a trickle sends the body.
        std::size_t piece = 1;
        std::chrono::milliseconds pause{0};
    };

    HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    ~HttpServer();

    /// "http://127.0.0.1:port" and the path, which starts with "/" unless it is empty.
    std::string url(const std::string& path = {}) const;
    /// Sets the reply for a path and returns its URL.
    std::string serve(const std::string& path, Reply reply);
    /// The paths asked for so far, in order.
    std::vector<std::string> requests() const;

private:
    void acceptClients();
    void answer(int client);
    static void trickle(int client, const Reply& reply);
    Reply takeRequest(const std::string& path);

    int m_socket = -1;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::map<std::string, Reply> m_replies;
    std::vector<std::string> m_requests;
    std::vector<int> m_keptWaiting;
    std::latch m_started{1};
    std::thread m_thread;
};

}  // namespace test
