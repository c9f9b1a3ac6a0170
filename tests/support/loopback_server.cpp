/*
 * Serves plain sockets from one thread, one connection after another. The constructor has the
 * socket listening and its port known before the thread starts, so Url works at once. The
 * destructor wakes the thread, joins it and only then closes the socket.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>
#include <vector>

namespace {

// Reads up to the blank line that ends the headers, or until the client hangs up.
void ReadRequest(int client) {
    std::string request;
    for (char byte = 0; !request.ends_with("\r\n\r\n") && read(client, &byte, 1) == 1;)
        request += byte;
}

} // namespace

LoopbackServer::LoopbackServer(std::optional<Answer> answer)
    : m_answer(std::move(answer)), m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays 0, so the system picks a free one, which getsockname then reports.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(m_socket, generic, size) != 0 || listen(m_socket, SOMAXCONN) != 0 ||
        getsockname(m_socket, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot listen on loopback");
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    // Makes the waiting accept fail.
    shutdown(m_socket, SHUT_RDWR);
    m_thread.join();
    close(m_socket);
}

std::string LoopbackServer::Url() const {
    return fmt::format("http://127.0.0.1:{}/config.json", m_port);
}

void LoopbackServer::Serve() {
    std::vector<int> unanswered;
    for (int client; (client = accept(m_socket, nullptr, nullptr)) >= 0;) {
        ReadRequest(client);
        // Counted before answering, so a client that has its answer is already in the count.
        ++m_requestCount;
        if (!m_answer) {
            // Kept open until the end, as closing would be an answer of sorts.
            unanswered.push_back(client);
            continue;
        }
        // No length is announced, so a client has to count the bytes itself.
        const std::string response = fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\n{}\r\n{}",
                                                 m_answer->status, m_answer->headers, m_answer->body);
        // Without the flag, a client that has hung up would end the process by SIGPIPE.
        send(client, response.data(), response.size(), MSG_NOSIGNAL);
        close(client);
    }
    for (const int client : unanswered)
        close(client);
}
