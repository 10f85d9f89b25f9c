#include "Sdk/Local/LocalLog.h"

#include "Engine/Base/DateTime.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Json/Record.h"

namespace VEXO::Sdk {
namespace {

constexpr std::size_t LargestLog = 64 * 1024;

} // namespace

std::string LocalLog::Path() {
    return Paths::PersistentData() + "/analytics.log";
}

bool LocalLog::Write(const std::string& event, Json details) {
    std::string log = Files::Read(Path()).value_or("");
    if (log.size() > LargestLog)
        log.erase(0, log.find('\n', log.size() - LargestLog / 2) + 1);
    log += Json{{"at", DateTime::UtcNow()}, {"event", event}, {"details", std::move(details)}}.Dump() + '\n';
    try {
        Files::Write(Path(), log, Files::Access::OwnerOnly);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

} // namespace VEXO::Sdk
