#pragma once

#include <QByteArray>
#include <QString>

namespace rtmp {

// The plain version 3 handshake, in either role. The client sends C0+C1 at once and C2 when
// S1 arrives; the server answers C0+C1 with S0+S1+S2. Bytes that follow the peer's last
// handshake packet belong to the chunk stream and are kept for the caller.
class Handshake {
public:
    enum class Role { Client, Server };
    static constexpr int kPacketSize = 1536;
    static constexpr quint8 kVersion = 3;

    explicit Handshake(Role role) : m_role(role) {}

    // What to send before anything is received: C0+C1 for a client, nothing for a server.
    QByteArray start();
    // Consumes received bytes; returns what to send in answer.
    QByteArray feed(const QByteArray& bytes);

    bool done() const { return m_state == State::Done; }
    bool failed() const { return m_state == State::Failed; }
    const QString& error() const { return m_error; }
    QByteArray takeLeftover() { return std::exchange(m_buffer, {}); }

private:
    enum class State { AwaitVersionAndPacket, AwaitEcho, Done, Failed };

    QByteArray onVersionAndPacket();
    void onEcho();
    static QByteArray makePacket();

    Role m_role;
    State m_state = State::AwaitVersionAndPacket;
    QByteArray m_buffer;
    QString m_error;
};

}  // namespace rtmp
