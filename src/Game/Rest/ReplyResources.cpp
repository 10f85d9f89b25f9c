/*
 * Passes a successful reply's records to a reader, logging a JsonError instead of letting it
 * escape.
 */
#include "Game/Rest/ReplyResources.h"

#include "Game/Logger/Loggers.h"

namespace VEXO::Game {

void ReadResources(const ResourceReply& reply, const std::function<void(const std::vector<Json>&)>& read) {
    if (!HasResources(reply))
        return;
    try {
        // Callers assign their result inside `read`, so a throw before that assignment leaves it
        // empty.
        read(reply.Data->Resources);
    } catch (const JsonError& error) {
        Loggers::DefaultLogger.LogError(fmt::format("Dropped an unreadable resource of a reply: {}", error.what()));
    }
}

} // namespace VEXO::Game
