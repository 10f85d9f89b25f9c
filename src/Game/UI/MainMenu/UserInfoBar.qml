import Vexo
import QtQuick.Layouts

Item {
    property Item transitionIn: entrance
    property bool playTransitionOutAnimation: false

    anchors.fill: parent

    Script {
        type: "UserInfoBar"
        property color clubTeamBgColor: Theme.raised
        property color fantasyTeamBgColor: Theme.heroBottom
    }

    Item {
        width: parent.width
        height: parent.height

        Script { type: "SafeAreaContainer" }

        RowLayout {
            id: strip
            x: Theme.margin
            width: parent.width - 2 * x
            height: Theme.headerHeight
            spacing: Theme.gapSmall

            Pressable {
                id: logoButton
                implicitWidth: 104
                implicitHeight: 104

                Surface {
                    id: teamLogoBg
                    radius: Theme.radiusSmall

                    Picture { id: teamLogo; anchors { fill: parent; margins: 10 } }
                }
            }
            ColumnLayout {
                Layout.leftMargin: Theme.gapSmall
                Layout.fillWidth: true
                spacing: 2

                Script { type: "LevelProgressBar" }

                // The name has the column's whole width; past it, it shrinks, and only at the smallest size is cut.
                Label {
                    id: userName
                    Layout.fillWidth: true
                    size: Theme.fontButton
                    weight: Font.Bold
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.fontCaption - 4

                    Script { type: "UsernameText"; property Item nameText: userName }
                }
                // The VIP emblems follow the level, which is never cut short.
                RowLayout {
                    spacing: 4

                    Caption { id: levelText; size: Theme.fontCaption }
                    VipEmblemHolder { id: vipEmblem; compact: true; visible: false }
                    VipEmblemHolder { id: zyVipEmblem; vipType: 1; compact: true; visible: false }
                    VipEmblemHolder { id: mobileVipEmblem; vipType: 2; compact: true; visible: false }
                }
                RowLayout {
                    Layout.maximumWidth: 220
                    spacing: Theme.gapSmall

                    ProgressBar { id: levelBar; Layout.fillWidth: true; implicitHeight: 8 }
                    Caption { id: levelPercentage; size: Theme.fontCaption }
                }
            }
            IconButton {
                id: vipBoostPageButton
                implicitWidth: 80
                implicitHeight: 80
                icon: "bolt"
                glyph.size: 48
                tint: Theme.gold
                color: Theme.card

                AlertDot { id: boostInProgressIcon; anchors.right: parent.right; color: Theme.accent; visible: false }
            }
            // A tap tells the balance in full, which the pill shortens.
            Pressable {
                id: bpBalanceButton
                implicitWidth: bpBalance.implicitWidth
                implicitHeight: bpBalance.implicitHeight

                BalancePill {
                    id: bpBalance
                    icon.source: "keyed/Currency_Bp"

                    Script { type: "BPCurrency" }
                }
            }
            Pressable {
                id: addCurrencyButton
                implicitWidth: cashBalance.implicitWidth + 36
                implicitHeight: cashBalance.implicitHeight

                Surface {
                    radius: height / 2

                    BalancePill {
                        id: cashBalance
                        icon.source: "keyed/Currency_MobileCash"

                        Script { type: "MCCurrency" }
                    }
                    Icon {
                        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                        name: "add"
                        size: 40
                        color: Theme.accent
                    }
                }
            }
        }
    }

    Sequence {
        id: entrance
        Step { target: strip; property: "opacity"; from: 0; to: 1 }
        Step { target: strip; property: "y"; from: -Theme.gapLarge; to: 0 }
    }
}
