#include "platform/rtmp/Handshake.h"

#include <QRandomGenerator>

namespace rtmp {

// Time, four zero bytes (the plain form of the handshake), then random filler.
QByteArray Handshake::makePacket() {
    QByteArray packet(kPacketSize, '\0');
    auto* random = QRandomGenerator::global();
    for (int i = 8; i < kPacketSize; ++i) packet[i] = char(random->bounded(256));
    return packet;
}

QByteArray Handshake::start() {
    if (m_role == Role::Server) return {};
    return QByteArray(1, char(kVersion)) + makePacket();
}

QByteArray Handshake::feed(const QByteArray& bytes) {
    if (m_state == State::Failed) return {};
    m_buffer.append(bytes);
    QByteArray reply;
    if (m_state == State::AwaitVersionAndPacket && m_buffer.size() >= 1 + kPacketSize) {
        reply = onVersionAndPacket();
    }
    if (m_state == State::AwaitEcho && m_buffer.size() >= kPacketSize) onEcho();
    return reply;
}

QByteArray Handshake::onVersionAndPacket() {
    const quint8 version = quint8(m_buffer.at(0));
    if (version != kVersion) {
        m_state = State::Failed;
        m_error = u"handshake: unsupported version %1"_qs.arg(version);
        return {};
    }
    const QByteArray peerPacket = m_buffer.mid(1, kPacketSize);
    m_buffer.remove(0, 1 + kPacketSize);
    m_state = State::AwaitEcho;
    if (m_role == Role::Client) return peerPacket;  // C2 echoes S1
    return QByteArray(1, char(kVersion)) + makePacket() + peerPacket;
}

// The echo's content is not checked: peers differ in which time fields they fill in.
void Handshake::onEcho() {
    m_buffer.remove(0, kPacketSize);
    m_state = State::Done;
}

}  // namespace rtmp
