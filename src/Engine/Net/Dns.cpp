/*
 * Turns a host into IPv4 addresses: a literal is converted in place, and any other text goes to
 * `LookUp` on a worker.
 */
#include "Engine/Net/Dns.h"

#include "Engine/Tasks/WorkerPool.h"

#include <QHostInfo>

namespace VEXO::inline Engine::Dns {

namespace {

std::vector<IPAddress> LookUp(const std::string& host) {
    // `fromName` blocks until the look-up ends, so this must stay off the main thread.
    const QHostInfo info = QHostInfo::fromName(QString::fromStdString(host));
    if (info.error() != QHostInfo::NoError)
        throw ResolutionError(info.errorString().toStdString());

    std::vector<IPAddress> addresses;
    for (const QHostAddress& address : info.addresses()) {
        // Other addresses are skipped without an error, so callers must expect an empty list.
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            addresses.push_back({address.toIPv4Address()});
    }
    return addresses;
}

} // namespace

Task<std::vector<IPAddress>> GetHostAddresses(std::string host) {
    if (const auto literal = IPAddress::TryParse(host))
        co_return std::vector{*literal};
    co_return co_await RunOnWorker([host] { return LookUp(host); });
}

} // namespace VEXO::inline Engine::Dns
