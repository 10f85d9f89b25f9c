#pragma once

namespace VEXO::Game {

/// The dialog of the second password. What it asks follows from `SecondaryCertificationState`.
struct SecondaryCertificationPopupConfig {
    static constexpr const char* PopupName = "SecondaryCertificationPopup";
};

/// Offers the servers in `PublisherState`; only the Dorvane edition has any.
struct DorvaneServerSelectPopupConfig {
    static constexpr const char* PopupName = "DorvaneServerSelectPopup";
};

} // namespace VEXO::Game
