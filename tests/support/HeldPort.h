#pragma once

#include <QTcpSocket>

// A loopback port held while this lives: bound and never listening, so a connection to it is
// refused and no test running beside this one gets it. A port merely found free and let go
// may be taken by the next test. Shared, it may still be listened on by a server that reuses
// addresses, as nginx does: the port is kept for the server this test starts.
class HeldPort {
public:
    enum class Use { Refusing, ForServer };

    explicit HeldPort(Use use = Use::Refusing);
    // 0 when no port could be bound.
    quint16 port() const { return socket_.localPort(); }

private:
    QTcpSocket socket_;
};
