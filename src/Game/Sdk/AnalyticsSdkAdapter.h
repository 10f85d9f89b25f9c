#pragma once

#include <string>

namespace VEXO::Game {

/// Crash reports can be labelled from now on.
struct AnalyticsInitializedAction {};

/// The game's contact with crash analytics. The reports go to the local log: every failure that nobody handled is
/// written there with the user id and the keys that were set at the time.
namespace AnalyticsSdkAdapter {

/// Returns at once. In a later frame it dispatches `AnalyticsInitializedAction`, or logs why it cannot report.
void InitializeAnalytics();
void DisposeAnalytics();

/// Both throw unless the client is ready.
void SetUserId(std::string identifier);
void SetCustomKey(const std::string& key, std::string value);

} // namespace AnalyticsSdkAdapter

/// The types of the client log's billing records.
namespace BillingLogEvents {

constexpr auto ActionPurchaseStart = "action_purchase_start";
constexpr auto ActionPurchaseSuccess = "action_purchase_success";
constexpr auto ActionPurchaseError = "action_purchase_error";
constexpr auto ActionRestoreStart = "action_restore_start";
constexpr auto ActionRestoreDone = "action_restore_done";
constexpr auto ActionRestoreNone = "action_restore_none";
constexpr auto ActionRestoreError = "action_restore_error";

} // namespace BillingLogEvents

} // namespace VEXO::Game
