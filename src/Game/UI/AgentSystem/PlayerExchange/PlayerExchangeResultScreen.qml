import Vexo

ScreenFrame {
    id: screen
    titleKey: "$M_SPID_AGENT_RESULT_TITLE"

    property bool success: true

    Script {
        type: "PlayerExchangeResultScreen"
        property Component itemTemplate: PlayerExchangeResultItem {}
    }

    HeroCard {
        VStack {
            spacing: Theme.gapSmall
            Icon { Layout.alignment: Qt.AlignHCenter; name: screen.success ? "celebration" : "heart_broken"; size: 96; color: screen.success ? Theme.gold : Theme.muted }
            Title { id: resultTitle; Layout.fillWidth: true; centered: true }
            Paragraph { id: resultSubTitle; Layout.fillWidth: true; centered: true; color: Theme.muted }
        }
    }
    Heading { id: rewardListTitle; Layout.fillWidth: true }
    Caption { id: rewardListNoRewardsEarnedText; key: "$M_AGENT_COMPLITE_NOREWARD"; color: Theme.muted }
    ScrollRow {
        Layout.fillWidth: true
        Layout.preferredHeight: 340
        HStack { id: list; spacing: Theme.gap }
    }
    Card {
        id: detail
        Label { id: itemName; Layout.fillWidth: true; weight: Font.Bold }
        Paragraph { id: itemDescription; Layout.fillWidth: true; color: Theme.muted }
    }
    Item { Layout.fillHeight: true }
    PrimaryButton { id: proceedButton; Layout.fillWidth: true; key: "$M_AGENT_COMPLITE_PROCEED" }
}
