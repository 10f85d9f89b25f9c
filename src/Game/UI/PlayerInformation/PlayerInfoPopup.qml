import Vexo
import QtQuick.Layouts

// The whole card. Its pages show what the preview holds; the head opens the preview.
ScreenFrame {
    titleKey: "$M_PLAYERINFO_TITLE"
    backdrop: Item { id: backgroundContainer; anchors.fill: parent }

    Script { type: "PlayerInfoPopup" }

    PlayerCardContainer {
        id: playerCard
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 384
        Layout.preferredHeight: 534
    }
    PlayerInfoTooltipPanel { id: tooltipPanel }
    PlayerInfoNavigationTabsBar {
        id: tabs
        tabPages: [attributesPanel, traitsPage, pricePage, historyPage]

        TabFace { id: attributesTab; key: "$M_PLAYERINFO_TAB_ATTRIBUTES" }
        TabFace { id: traitsTab; key: "$M_PLAYERINFO_TAB_TRAITS" }
        TabFace { id: priceTab; key: "$M_PLAYERINFO_TAB_PRICE" }
        TabFace { id: historyTab; key: "$M_PLAYERINFO_TAB_HISTORY" }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        PlayerAttributesInfoPanel { id: attributesPanel; anchors.fill: parent }
        ScrollColumn {
            id: traitsPage
            anchors.fill: parent

            Card {
                id: traits

                Script { type: "PlayerInfoPopupTraitsDisplay" }

                HStack {
                    Label { Layout.fillWidth: true; key: "$COMMON_BIRTH"; color: Theme.muted }
                    Label { id: birthday; weight: Font.Bold }
                }
                HStack {
                    Label { Layout.fillWidth: true; key: "$M_PLAYERINFO_REPUTATION"; color: Theme.muted }
                    Label { id: reputation; weight: Font.Bold }
                }
                HStack {
                    Label { Layout.fillWidth: true; key: "$M_PLAYERINFO_SKILLMOVES"; color: Theme.muted }
                    StarRatingDisplay { id: starRating; size: 40 }
                }
                Label { id: playerCreation; Layout.fillWidth: true; size: Theme.fontCaption; color: Theme.muted }
            }
            Card {
                id: traitsCard

                Overline { id: ownTraitsTitle; key: "$M_PLAYERINFO_OWN_TRAITS" }
                TraitsDisplay { id: ownTraits; count: 10; showsNames: true; wrapsNames: true; size: 96 }
                VStack {
                    id: trainerTraitsSection
                    spacing: Theme.gap

                    HStack {
                        spacing: Theme.gap

                        Overline { Layout.fillWidth: true; key: "$M_PLAYERINFO_COACH_TRAITS" }
                        Badge { id: squadTag; color: Theme.wash(Theme.blue, 0.3); textColor: Theme.text }
                    }
                    TraitsDisplay { id: trainerTraits; count: 5; traitType: 1; showsNames: true; wrapsNames: true; size: 96 }
                }
                Overline { id: gainedTraitsTitle; key: "$M_PLAYERINFO_GAINED_TRAITS" }
                TraitsDisplay { id: gainedTraits; count: 5; showsNames: true; wrapsNames: true; size: 96 }
                Caption { id: noTraits; Layout.fillWidth: true; key: "$M_PLAYERINFO_NO_TRAITS" }
            }
            Card {
                id: cardDisplays

                HStack {
                    Label { Layout.fillWidth: true; key: "$M_PLAYERINFO_NATION"; color: Theme.muted }
                    PlayerNationNameDisplay { weight: Font.Bold }
                }
                HStack {
                    Label { Layout.fillWidth: true; key: "$M_PLAYERINFO_CLUB"; color: Theme.muted }
                    PlayerClubNameDisplay { weight: Font.Bold }
                }
                HStack {
                    Label { Layout.fillWidth: true; key: "$M_PLAYERINFO_HEIGHT_WEIGHT"; color: Theme.muted }
                    PlayerHeightDisplay { weight: Font.Bold }
                    PlayerWeightDisplay { weight: Font.Bold }
                }
                HStack {
                    Label { Layout.fillWidth: true; key: "$M_PLAYERINFO_FOOT"; color: Theme.muted }
                    PlayerFootDisplay {}
                }
            }
        }
        ScrollColumn {
            id: pricePage
            anchors.fill: parent

            VStack {
                id: priceHistory
                Layout.fillWidth: true

                Script { type: "PlayerInfoPriceHistoryDisplay" }

                PriceGraphContainer { id: priceGraphContainer }
            }
        }
        ScrollColumn {
            id: historyPage
            anchors.fill: parent

            Card {
                id: clubHistory

                Script { type: "PlayerInfoClubHistoryDisplay"; property Component rowTemplate: PlayerInfoClubHistoryItem {} }

                VStack { id: clubHistoryList; Layout.fillWidth: true; spacing: 0 }
            }
        }
    }
    HStack {
        id: actions
        spacing: Theme.gap

        SecondaryButton { id: lockButton; Layout.fillWidth: true; icon: "lock" }
        DangerButton { id: releaseButton; Layout.fillWidth: true; key: "$M_PLAYERINFO_RELEASE_BUTTON"; icon: "delete" }
    }
}
