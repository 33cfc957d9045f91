#pragma once

// A web server on the loopback address for the update-check tests: it answers every request with
// one fixed response, or accepts the connection and never answers.

#include <QTcpServer>
#include <QTcpSocket>

#include <optional>
#include <string>

class CLocalHttpServer {
public:
    // body: the page; nullopt for a server that never answers.
    explicit CLocalHttpServer(std::optional<std::string> body)
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this, body] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                if (!body)
                    continue; // held open, never answered
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, body] {
                    socket->readAll();
                    socket->write(("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                                   std::to_string(body->size()) + "\r\n\r\n" + *body)
                                      .c_str());
                    socket->disconnectFromHost();
                });
            }
        });
    }

    std::string Address() const
    {
        return "http://127.0.0.1:" + std::to_string(m_server.serverPort()) + "/kiv/VelunorVersion.html";
    }

private:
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
