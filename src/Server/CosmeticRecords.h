#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Json/Record.h"

namespace VEXO::Server {

/// A crest that the user owns.
struct Crest {
    std::string Id;
    std::string Accountid;
    std::int64_t Code = 0;
    DateTime CreatedAt;
    /// Absent when it never expires.
    std::optional<DateTime> ExpireAt;
    std::optional<DateTime> UpdatedAt;
    bool IsNew = false;
    /// New among the profile images.
    bool IsNewIcon = false;
    static const Schema& Keys();
};

/// A kit that the user owns.
struct Jersey {
    std::string Id;
    std::string Accountid;
    /// type | (year - 1800) << 5 | team << 14, with no year bits for a kit without a year.
    std::int64_t Code = 0;
    DateTime CreatedAt;
    /// Absent when it never expires.
    std::optional<DateTime> ExpireAt;
    std::optional<DateTime> UpdatedAt;
    bool IsNew = false;
    static const Schema& Keys();
};

struct CrestSaveRequest {
    std::optional<std::int64_t> CrestId;
    static const Schema& Keys();
};

struct JerseysSaveRequest {
    std::optional<std::int64_t> Home;
    std::optional<std::int64_t> Away;
    std::optional<std::int64_t> Third;
    static const Schema& Keys();
};

} // namespace VEXO::Server
