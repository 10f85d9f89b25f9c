import Vexo
import QtQuick.Layouts

// The target, the materials spent on it, the chance of success and the craft.
ScreenFrame {
    id: screen

    // Where the lower part stands, from its place upward, while the material popup is open.
    property real yPosWhenMaterialPopupIsOpened: 120

    titleKey: "$M_PLAYERCRAFT_TITLE"
    // The notice sits in the title bar, so the screen fits a short window with it shown.
    actions: LinkButton { id: probNoticeLink; key: "$M_PLAYERCRAFT_PROB_NOTICE"; visible: false }

    Script { type: "CraftingPreparationScreen" }

    // The window's height decides how much of the craft is in sight; the craft button stays below it.
    ScrollView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        contentHeight: body.implicitHeight

        VStack {
            id: body
            width: parent.width
            spacing: Theme.gap

            HeroCard {
                HStack {
                    spacing: Theme.gap

                    // The change of target sits under the card, where the column beside it leaves room.
                    VStack {
                        Layout.preferredWidth: 200
                        Layout.fillWidth: false
                        Layout.alignment: Qt.AlignTop
                        spacing: Theme.gapSmall

                        CraftingPlayerCard { id: targetCard; Layout.preferredWidth: 200; Layout.preferredHeight: 278 }
                        SecondaryButton { id: selectTargetPlayerButton; compact: true; key: "$M_PLAYERCRAFT_SELECT_TARGET_BUTTON"; Layout.fillWidth: true }
                    }
                    VStack {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        spacing: Theme.gapSmall

                        CraftingPlayerInfo { id: craftingPlayerInfo }
                        // The market, the squad and the player's page add the level and team colours that an upgrade's
                        // rating leaves out.
                        Caption { id: ratingsLegend; key: "$M_PLAYERCRAFT_RATINGS_LEGEND"; color: Theme.muted; wrapMode: Text.Wrap; Layout.fillWidth: true }
                    }
                }
            }
            // Holds the place of the lower part, which code lifts while the material popup covers it.
            Item {
                Layout.fillWidth: true
                implicitHeight: materialPlayersMovingPart.implicitHeight

                VStack {
                    id: materialPlayersMovingPart
                    width: parent.width
                    spacing: Theme.gap

                    Behavior on y { NumberAnimation { duration: Theme.transition } }

                    CraftingMaterials { id: craftingMaterials; onClickCraftingInfoAnimation: craftingInfoAnimation }
                    CraftInfoPanel { id: craftInfoPanel }
                    HStack {
                        Layout.fillWidth: true
                        spacing: Theme.gapSmall

                        ProtectRetryButton { id: protectionButton; craftType: 0; icon: "shield" }
                        // The protection button beside it stands for the items when BP protection is switched off.
                        ProtectRetryButton { id: bpProtectionButton; craftType: 2; icon: "savings"; fallsBackToProtection: false }
                        ProtectRetryButton { id: retryButton; craftType: 1; icon: "replay" }
                    }
                }
            }
        }
    }
    PrimaryButton { id: craftButton; icon: "auto_awesome"; key: "$M_PLAYERCRAFT_BUTTON_CRAFT" }

    // Draws the eye to the chance when a material is tapped.
    Sequence {
        id: craftingInfoAnimation
        Step { target: craftInfoPanel; property: "scale"; from: 1; to: 1.03; duration: Theme.transition; easing: Easing.OutQuad }
        Step { target: craftInfoPanel; property: "scale"; from: 1.03; to: 1; at: Theme.transition; duration: Theme.transition; easing: Easing.InQuad }
    }
}
