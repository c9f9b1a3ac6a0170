// A real HTTP server on a free port of this machine that gives every request the same answer.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <thread>

class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        std::string body = {};
        // Whole lines, each ending in "\r\n".
        std::string headers = {};
    };

    // Without an answer the server takes each request and stays silent.
    explicit LoopbackServer(std::optional<Answer> answer);
    ~LoopbackServer();

    std::string Url() const;
    int RequestCount() const { return m_requestCount; }

private:
    void Serve();

    std::optional<Answer> m_answer;
    int m_socket;
    int m_port = 0;
    std::atomic<int> m_requestCount = 0;
    std::thread m_thread;
};
