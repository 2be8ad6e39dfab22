/*
 * Binds a TCP socket to a loopback port the system picks, without listening.
 */
#include "support/HeldPort.h"

#include <QHostAddress>

HeldPort::HeldPort(Use use) {
    socket_.bind(QHostAddress::LocalHost, 0,
                 use == Use::ForServer ? QAbstractSocket::ReuseAddressHint
                                       : QAbstractSocket::DontShareAddress);
}
