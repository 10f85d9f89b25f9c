import Vexo
import QtQuick.Layouts

Item {
    Layout.fillWidth: true
    implicitHeight: card.implicitHeight

    Script { type: "MissionGaugePanel"; property list<Item> items: [first, second, third, fourth, fifth] }

    HeroCard {
        id: card
        width: parent.width

        HStack {
            spacing: Theme.gapSmall

            VStack {
                spacing: 4

                Heading { Layout.fillWidth: true; key: "$M_MISSION_GAUGE_TITLE" }
                Caption { id: resetInfoText; Layout.fillWidth: true; color: Theme.wash(Theme.text, 0.7) }
            }
            CurrencyIcon { id: accumulatedCurrencyIcon; currency: ""; size: 56 }
            Heading { id: currencyAmountText }
            InfoButton { id: currencyTooltipButton; Layout.rightMargin: -Theme.gap; icon: "info_outline" }
        }
        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 880
            implicitHeight: 252

            Rectangle { y: 172; width: parent.width; height: 16; radius: 8; color: Theme.wash(Theme.background, 0.6) }
            Rectangle { id: progressBar; y: 172; height: 16; radius: 8; color: Theme.gold }
            MissionGaugeRewardItem { id: first; place: 0 }
            MissionGaugeRewardItem { id: second; place: 1 }
            MissionGaugeRewardItem { id: third; place: 2 }
            MissionGaugeRewardItem { id: fourth; place: 3 }
            MissionGaugeRewardItem { id: fifth; place: 4 }
            CurrencyIcon { id: progressCurrencyIcon; x: progressBar.width - 26; y: 154; currency: ""; size: 52 }
        }
    }
    MissionGaugeTooltipFrame {
        id: rewardTooltip

        Script { type: "MissionGaugeRewardTooltip" }

        Caption { id: description; Layout.fillWidth: true }
        HStack {
            Picture { id: image; Layout.preferredWidth: 96; Layout.preferredHeight: 96 }
            Label { id: rewardName; Layout.fillWidth: true; weight: Font.Bold }
            Label { id: amount; weight: Font.Bold; color: Theme.gold }
        }
    }
    MissionGaugeTooltipFrame {
        id: starPointTooltip

        Script { type: "MissionGaugeStarPointTooltip" }

        Paragraph { id: sum; weight: Font.Bold }
        Paragraph { id: limitTime; size: Theme.fontSmall; color: Theme.muted }
    }
    MissionGaugeTooltipFrame {
        id: vellCashTooltip

        Script { type: "MissionGaugeVellCashTooltip" }

        Paragraph { key: "$M_CASHSHOP_VC_EXPIRE"; weight: Font.Bold }
        Paragraph { key: "$M_CASHSHOP_FREEVC_EMPTY"; size: Theme.fontSmall }
        Paragraph { key: "$M_CASHSHOP_VC_EXPIRE_INTRO"; size: Theme.fontSmall; color: Theme.muted }
    }
}
