#include "Engine/Net/Dns.h"

#include "Engine/Tasks/WorkerPool.h"

#include <QHostInfo>

namespace VEXO::inline Engine::Dns {

namespace {

IPAddress LookUp(const std::string& host) {
    const QHostInfo info = QHostInfo::fromName(QString::fromStdString(host));
    if (info.error() != QHostInfo::NoError)
        throw std::runtime_error(info.errorString().toStdString());
    for (const QHostAddress& address : info.addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return {address.toIPv4Address()};
    }
    throw std::runtime_error("The host has no IPv4 address.");
}

} // namespace

Task<IPAddress> Resolve(std::string host) {
    if (const auto literal = IPAddress::TryParse(host))
        co_return *literal;
    co_return co_await RunOnWorker([host] { return LookUp(host); });
}

} // namespace VEXO::inline Engine::Dns
