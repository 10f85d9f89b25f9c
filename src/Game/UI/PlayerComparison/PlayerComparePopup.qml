import Vexo
import QtQuick.Layouts

// Two cards side by side, with every number of one against the other.
ScreenFrame {
    titleKey: "$M_PLAYERCOMPARE_TITLE"
    backdrop: [
        Item { id: totalBackgroundContainer; anchors.fill: parent },
        Item { id: leftBackgroundContainer; width: parent.width / 2; height: parent.height },
        Item { id: rightBackgroundContainer; x: parent.width / 2; width: parent.width / 2; height: parent.height }
    ]

    Script { type: "PlayerComparePopup" }

    HStack {
        spacing: Theme.gap

        VStack {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: Theme.gapSmall

            PlayerCardContainer { id: leftPlayerCard; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 288; Layout.preferredHeight: 401 }
            PlayerInfoTooltipPanel { id: leftTooltipPanel; compact: true }
        }
        VStack {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: Theme.gapSmall

            PlayerCardContainer { id: rightPlayerCard; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 288; Layout.preferredHeight: 401 }
            PlayerInfoTooltipPanel { id: rightTooltipPanel; compact: true }
        }
    }
    PlayerInfoNavigationTabsBar {
        id: tabs
        tabPages: [attributesPanel, profilePage, pricePage]

        TabFace { id: attributesTab; key: "$M_PLAYERCOMPARE_TAB_ATTRIBUTES" }
        TabFace { id: profileTab; key: "$M_PLAYERCOMPARE_TAB_PROFILE" }
        TabFace { id: priceTab; key: "$M_PLAYERCOMPARE_TAB_PRICE" }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        PlayerCompareAttributesInfoPanel { id: attributesPanel; anchors.fill: parent }
        HStack {
            id: profilePage
            anchors { left: parent.left; right: parent.right; top: parent.top }
            spacing: Theme.gap

            ProfileCard { id: leftPlayerDisplays }
            ProfileCard { id: rightPlayerDisplays }
        }
        ScrollColumn {
            id: pricePage
            anchors.fill: parent

            VStack {
                id: comparePriceInfoPanel
                Layout.fillWidth: true

                Script { type: "PlayerComparePriceInfoPanel" }

                HStack {
                    spacing: Theme.gap

                    NameDisplay { id: leftPlayerDisplay }
                    NameDisplay { id: rightPlayerDisplay }
                }
                ComparisonPriceGraphContainer { id: comparisonGraphContainer }
            }
        }
    }

    component NameDisplay: PlayerClassNameDisplay { Layout.fillWidth: true; Layout.preferredWidth: 1; size: Theme.fontSmall; shrinks: true }
    component ProfileCard: Card {
        Layout.preferredWidth: 1
        padding: Theme.gap
        spacing: Theme.gapSmall

        PlayerNameDisplay { Layout.fillWidth: true; weight: Font.Bold; elide: Text.ElideRight }
        PlayerNationNameDisplay { Layout.fillWidth: true; color: Theme.muted; elide: Text.ElideRight }
        PlayerClubNameDisplay { Layout.fillWidth: true; color: Theme.muted; elide: Text.ElideRight }
        HStack {
            PlayerHeightDisplay { color: Theme.muted }
            PlayerWeightDisplay { color: Theme.muted }
        }
        PlayerFootDisplay {}
    }
}
