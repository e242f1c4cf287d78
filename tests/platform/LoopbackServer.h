#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

/// An HTTP server on a free port of the loopback address that serves files from memory. A path it does
/// not hold is a 404, a path marked as cut off sends a tenth of its body and hangs up, and a redirected
/// one answers 302.
class LoopbackServer {
public:
    LoopbackServer() {
        m_Server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            {
                const std::lock_guard lock(m_CountMutex);
                ++m_Requests[request.path];
            }
            if (const auto target = m_Redirects.find(request.path); target != m_Redirects.end())
                return response.set_redirect(target->second);
            const auto file = m_Files.find(request.path);
            if (file == m_Files.end()) {
                response.status = 404;
                return;
            }
            if (!m_CutOff.contains(request.path))
                return response.set_content(file->second, "application/octet-stream");
            response.set_content_provider(
                file->second.size(), "application/octet-stream",
                [body = file->second](std::size_t, std::size_t, httplib::DataSink& sink) {
                    sink.write(body.data(), body.size() / 10);
                    return false;
                });
        });
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::yield();
    }

    ~LoopbackServer() {
        m_Server.stop();
        m_Thread.join();
    }

    /// Set before the first request.
    void serve(const std::string& path, const std::string& body) { m_Files[path] = body; }
    void cutOff(const std::string& path) { m_CutOff.insert(path); }
    void redirect(const std::string& path, const std::string& target) { m_Redirects[path] = target; }

    int requestsFor(const std::string& path) {
        const std::lock_guard lock(m_CountMutex);
        return m_Requests[path];
    }

    /// "http://127.0.0.1:port" followed by the path.
    std::string url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(m_Port) + path;
    }

    /// An address at which nothing listens.
    static std::string refusingUrl() { return urlOf(boundSocket()); }

    /// An address that takes connections and never answers.
    static std::string silentUrl() {
        const int socket = boundSocket();
        ::listen(socket, SOMAXCONN);
        return urlOf(socket);
    }

private:
    /// A socket bound to a free port of the loopback address: one that is not listening refuses
    /// connections. It stays open for the rest of the process, so that nothing else takes the port.
    static int boundSocket() {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        return socket;
    }

    static std::string urlOf(int socket) {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
        return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }

    httplib::Server m_Server;
    int m_Port = 0;
    std::thread m_Thread;
    std::map<std::string, std::string> m_Files;
    std::set<std::string> m_CutOff;
    std::map<std::string, std::string> m_Redirects;
    std::mutex m_CountMutex;
    std::map<std::string, int> m_Requests;
};
