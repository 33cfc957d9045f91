#pragma once

// A web server on the loopback address for the update-check tests: it answers every request with
// one fixed page or one redirect, or accepts the connection and never answers.

#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <optional>
#include <string>

class CLocalHttpServer {
public:
    // body: the page; nullopt for a server that never answers.
    explicit CLocalHttpServer(std::optional<std::string> body)
        : CLocalHttpServer(Raw {}, body ? std::optional(PageResponse(*body)) : std::nullopt)
    {
    }

    // A server that sends every request on to location.
    static std::unique_ptr<CLocalHttpServer> Redirecting(const std::string& location)
    {
        return std::unique_ptr<CLocalHttpServer>(new CLocalHttpServer(
            Raw {}, "HTTP/1.0 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\n\r\n"));
    }

    std::string Address() const { return Origin("127.0.0.1") + "/kiv/VelunorVersion.html"; }
    // scheme, host and port, for an address of this server under another host name.
    std::string Origin(const std::string& host) const
    {
        return "http://" + host + ":" + std::to_string(m_server.serverPort());
    }

private:
    struct Raw { };
    static std::string PageResponse(const std::string& body)
    {
        return "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\n\r\n" + body;
    }

    // response: the whole answer, status line and headers included.
    CLocalHttpServer(Raw, std::optional<std::string> response)
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this, response] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                if (!response)
                    continue; // held open, never answered
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, response] {
                    socket->readAll();
                    socket->write(response->c_str());
                    socket->disconnectFromHost();
                });
            }
        });
    }

    QTcpServer m_server;
};

// An address on the loopback interface where nothing listens: the connection is refused.
inline std::string RefusingAddress()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return "http://127.0.0.1:" + std::to_string(port) + "/kiv/VelunorVersion.html";
}
