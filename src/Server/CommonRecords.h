#pragma once

#include "Engine/Json/Record.h"

namespace VEXO::Server {

struct StandardRewardItem {
    std::int64_t Itemcode = 0;
    std::int64_t Count = 0;
    std::string Expand;
    static const Schema& Keys();
};
using StaticRewardItem = StandardRewardItem;

/// One of the rewards that are drawn by weight.
struct DynamicRewardItem {
    std::int64_t Itemcode = 0;
    std::int64_t Count = 0;
    std::string Expand;
    std::int64_t Weight = 0;
    static const Schema& Keys();
};

/// The body {}, which is not the same as no body.
struct EmptyRequest {
    static const Schema& Keys();
};

} // namespace VEXO::Server
