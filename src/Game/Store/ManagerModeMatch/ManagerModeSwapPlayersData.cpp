/*
 * Tracks the user's substitutions from the formation popup to the feed's report. Exchanges made in
 * the popup are merged into a short list of net substitutions, which is then requested in batches.
 * Each request is recorded in `_swapData` and moves the players in the slot map at once;
 * completion only marks the record. The chain search reads those records to link one player to
 * another.
 */
#include "Game/Store/ManagerModeMatch/ManagerModeSwapPlayersData.h"

#include "Game/ConstantData/MatchConstants.h"

#include <algorithm>
#include <deque>
#include <map>

namespace VEXO::Game {

namespace {

// Guards the array access in the three flag methods, so an index out of range reads as 0 and
// changes nothing.
bool IsTacticIndex(int tacticIndex) {
    return tacticIndex >= 0 && tacticIndex < Feed::TacticPresetCount;
}

} // namespace

int ManagerModeSwapPlayersData::ChangedFlags(int tacticIndex) const {
    return IsTacticIndex(tacticIndex) ? _changedFlags[tacticIndex] : 0;
}

void ManagerModeSwapPlayersData::AddChangedFlag(int tacticIndex, int flag) {
    if (IsTacticIndex(tacticIndex))
        _changedFlags[tacticIndex] |= flag;
}

void ManagerModeSwapPlayersData::RemoveChangedFlag(int tacticIndex, int flag) {
    if (IsTacticIndex(tacticIndex))
        _changedFlags[tacticIndex] &= ~flag;
}

void ManagerModeSwapPlayersData::ReserveSwapPlayer(int tacticIndex, std::int64_t leftPlayerId,
                                                   PlayerPosition leftPlayerPosition, std::int64_t rightPlayerId,
                                                   PlayerPosition rightPlayerPosition) {
    // Set before the early return, because two field players trading places also change the
    // formation, though nobody is substituted.
    AddChangedFlag(tacticIndex, FormationChangeFlags::Positions);
    const bool isLeftOnPitch = PlayerPositionHandler::IsFieldPlayerPosition(leftPlayerPosition);
    const bool isRightOnPitch = PlayerPositionHandler::IsFieldPlayerPosition(rightPlayerPosition);
    if (isLeftOnPitch && isRightOnPitch)
        return;
    if (isRightOnPitch)
        CheckSubstitutePlayer(leftPlayerId, rightPlayerId);
    else
        CheckSubstitutePlayer(rightPlayerId, leftPlayerId);
}

// Merges a new exchange with the reserved ones, so that only the net effect is sent. `broughtOn`
// is the entry that brought on the player now leaving, `takenOff` the one that took off the player
// now returning.
void ManagerModeSwapPlayersData::CheckSubstitutePlayer(std::int64_t outId, std::int64_t inId) {
    const auto broughtOn = std::ranges::find(_substituteData, outId, &PlayersSwap::InPlayerId);
    const auto takenOff = std::ranges::find(_substituteData, inId, &PlayersSwap::OutPlayerId);
    const bool undoesEntry = broughtOn != _substituteData.end();
    const bool undoesExit = takenOff != _substituteData.end();

    if (undoesEntry && undoesExit) {
        // With 21 on for 11 and 22 on for 12, sending 21 off for 12 leaves only 22 on for 11. If
        // both iterators name the same entry, the swap is simply undone. The copy must come before
        // the erase, which may invalidate `takenOff`.
        takenOff->OutPlayerId = broughtOn->OutPlayerId;
        _substituteData.erase(broughtOn);
    } else if (undoesExit) {
        // With 21 on for 11, bringing 11 back for 12 leaves 21 on for 12.
        takenOff->OutPlayerId = outId;
    } else if (undoesEntry) {
        // With 21 on for 11, replacing 21 by 22 leaves 22 on for 11.
        broughtOn->InPlayerId = inId;
    } else {
        _substituteData.push_back({.InPlayerId = inId, .OutPlayerId = outId});
    }
}

std::vector<PlayersSwap> ManagerModeSwapPlayersData::RequestReservedSwaps() {
    const auto last = _substituteData.begin() + std::min<int>(std::ssize(_substituteData), Feed::MaxSwapsPerCommand);
    // Copied out before the erase, which invalidates the range. With nothing reserved the result
    // is empty.
    std::vector<PlayersSwap> swaps(_substituteData.begin(), last);
    _substituteData.erase(_substituteData.begin(), last);
    for (const PlayersSwap& swap : swaps)
        RequestSwapPlayer(swap.OutPlayerId, swap.InPlayerId);
    return swaps;
}

void ManagerModeSwapPlayersData::RequestSwapPlayer(std::int64_t outPlayerId, std::int64_t inPlayerId) {
    const PlayersSwap swap{.InPlayerId = inPlayerId, .OutPlayerId = outPlayerId};
    if (!FindSwapData(swap))
        _swapData.push_back({swap});
    // A pair is recorded once, but the slots are exchanged on every call, so a second call for the
    // same swap would put them back.
    SwapPlayers(outPlayerId, inPlayerId);
}

void ManagerModeSwapPlayersData::CompleteSwapPlayer(std::int64_t outPlayerId, std::int64_t inPlayerId) {
    const PlayersSwap swap{.InPlayerId = inPlayerId, .OutPlayerId = outPlayerId};
    // Requests only an unknown swap, since a requested one has already moved its slots.
    if (!FindSwapData(swap))
        RequestSwapPlayer(outPlayerId, inPlayerId);
    // Looked up again because the request may have grown the vector and moved its elements. It is
    // found by now, as the request records it.
    FindSwapData(swap)->IsComplete = true;
}

std::optional<std::vector<PlayersSwap>> ManagerModeSwapPlayersData::GetSwapChain(std::int64_t outId,
                                                                                 std::int64_t inId) const {
    // A breadth-first search over requested and complete swaps, which is why the first chain to
    // reach a player is the shortest. With 1 to 2 and 2 to 3 known, asking for 1 to 3 gives both
    // swaps in that order. Equal ids give an empty chain, not an absent one.
    std::map<std::int64_t, std::vector<PlayersSwap>> chainTo{{outId, {}}};
    for (std::deque queue{outId}; !queue.empty(); queue.pop_front()) {
        const std::int64_t playerId = queue.front();
        if (playerId == inId)
            return chainTo.at(playerId);
        for (const auto& [swap, isComplete] : _swapData) {
            // Skipping players already reached keeps the search finite when swaps lead back, as 1
            // to 2 and 2 to 1 do.
            if (swap.OutPlayerId != playerId || chainTo.contains(swap.InPlayerId))
                continue;
            chainTo[swap.InPlayerId] = chainTo.at(playerId);
            chainTo[swap.InPlayerId].push_back(swap);
            queue.push_back(swap.InPlayerId);
        }
    }
    return std::nullopt;
}

std::optional<PlayersSwap> ManagerModeSwapPlayersData::GetRequestSwapDataByOutId(std::int64_t outId) const {
    for (const auto& [swap, isComplete] : _swapData) {
        if (isComplete && swap.OutPlayerId == outId)
            return swap;
    }
    return std::nullopt;
}

// Direction counts: 11 off for 21 is not 21 off for 11. The pointer holds only until `_swapData`
// grows.
ManagerModeSwapPlayersData::SwapData* ManagerModeSwapPlayersData::FindSwapData(const PlayersSwap& swap) {
    const auto found = std::ranges::find(_swapData, swap, &SwapData::Players);
    return found == _swapData.end() ? nullptr : &*found;
}

void ManagerModeSwapPlayersData::SwapPlayers(std::int64_t outPlayerId, std::int64_t inPlayerId) {
    // The opponent may field the same players.
    const auto userSlotOf = [this](std::int64_t playerId) {
        return std::ranges::find_if(_playersIndexToId, [&](const auto& slot) {
            // The home side has the indices below `SquadSize`, so the comparison keeps only the
            // slots of the user's side.
            const bool isHomeSlot = slot.first < Feed::SquadSize;
            return slot.second == playerId && isHomeSlot == (_userTeamSide == MatchupConstants::HomeSide);
        });
    };
    const auto outSlot = userSlotOf(outPlayerId);
    const auto inSlot = userSlotOf(inPlayerId);
    // Only the ids move, not the indices. If either player is missing the map stays as it is, so
    // no id is lost or doubled.
    if (outSlot != _playersIndexToId.end() && inSlot != _playersIndexToId.end())
        std::swap(outSlot->second, inSlot->second);
}

} // namespace VEXO::Game
