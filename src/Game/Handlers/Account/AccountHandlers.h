/*
 * Picks cash expiry entries by date and reads a fan's satisfaction off a static table. The
 * functions are static and share no state, so they may be called in any order. Both kinds of cash
 * go through one date filter, so a change to it affects both.
 */
#pragma once

#include "Core/Utils/DateTimeUtils.h"
#include "Server/AccountRecords.h"
#include "Server/ShopRecords.h"
#include "Server/Static/ClubRows.h"

namespace VEXO::Game {

class AccountHandler {
public:
    using ExpiryHistory = std::vector<Ref<Server::MobileCashExpiryHistory>>;

    /// The first entries that do not expire after `currentDate`, in their order. Throws for a malformed date.
    static ExpiryHistory GetNearMobileCashExpiryHistory(std::size_t historyMaxCount, const ExpiryHistory& history,
                                                        DateTime currentDate) {
        ExpiryHistory near;
        for (const auto& entry : history) {
            // An entry that expires exactly at `currentDate` is taken too.
            if (Core::DateTimeUtils::ParseW3Cdtf(entry->ExpireAt) <= currentDate)
                near.push_back(entry);
            // Stops at the limit, so the dates of later entries are not parsed and a malformed one
            // among them does not throw.
            if (near.size() >= historyMaxCount)
                break;
        }
        return near;
    }

    static ExpiryHistory GetNearVellCashExpiryHistory(std::size_t historyMaxCount, const ExpiryHistory& history,
                                                      DateTime currentDate) {
        return GetNearMobileCashExpiryHistory(historyMaxCount, history, currentDate);
    }
};

/// An account without fans is at the bottom of both scales.
class FanHandler {
public:
    static int GetSatisfactionLevel(const Ref<Server::RawAccount_Fan>& fanData,
                                    const Server::StaticFAN_SATISFACTION_LV& satisfactionLevels) {
        // Without fan data the table is not asked at all.
        return fanData ? satisfactionLevels.LevelOf(fanData->Satisfaction) : 0;
    }

    /// From 0 to 1.
    static float GetSatisfactionPercentage(const Ref<Server::RawAccount_Fan>& fanData,
                                           const Server::StaticFAN_SATISFACTION_LV& satisfactionLevels) {
        return fanData ? satisfactionLevels.GaugeOf(fanData->Satisfaction) : 0;
    }
};

} // namespace VEXO::Game
