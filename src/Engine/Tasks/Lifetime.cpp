/*
 * Joins the token of the object's own life with the caller's, so a wait on a condition ends as
 * soon as either of the two is cancelled.
 */
#include "Engine/Tasks/Lifetime.h"

#include "Engine/Tasks/Waits.h"

namespace VEXO::inline Engine {

Task<> Lifetime::WaitUntil(std::function<bool()> condition, const CancellationToken& token) const {
    return Engine::WaitUntil(std::move(condition), CancellationToken::Either(DestroyCancellationToken(), token));
}

Task<> Lifetime::WaitWhile(std::function<bool()> condition, const CancellationToken& token) const {
    return Engine::WaitWhile(std::move(condition), CancellationToken::Either(DestroyCancellationToken(), token));
}

} // namespace VEXO::inline Engine
