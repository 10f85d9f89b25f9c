import Vexo

// The target, the materials spent on it, the chance of success and the craft.
ScreenFrame {
    id: screen

    // Set by code: the material popup is open over the lower half.
    property bool shifted

    titleKey: "$M_PLAYERCRAFT_TITLE"

    Script { type: "CraftingPreparationScreen" }

    HeroCard {
        HStack {
            spacing: Theme.gap

            CraftingPlayerCard { id: targetCard; Layout.preferredWidth: 200; Layout.preferredHeight: 278 }
            VStack {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.gapSmall

                CraftingPlayerInfo { id: craftingPlayerInfo }
                Spacer {}
                SecondaryButton { id: selectTargetPlayerButton; icon: "swap_horiz"; key: "$M_PLAYERCRAFT_SELECT_TARGET_BUTTON"; Layout.fillWidth: true }
            }
        }
    }
    CraftingMaterials {
        id: craftingMaterials
        transform: Translate {
            y: screen.shifted ? -120 : 0
            Behavior on y { NumberAnimation { duration: Theme.transition } }
        }
    }
    CraftInfoPanel { id: craftInfoPanel }
    HStack {
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        ProtectRetryButton { id: protectionButton; craftType: 0; icon: "shield" }
        ProtectRetryButton { id: bpProtectionButton; craftType: 2; icon: "savings" }
        ProtectRetryButton { id: retryButton; craftType: 1; icon: "replay" }
    }
    HStack {
        Layout.alignment: Qt.AlignHCenter
        LinkButton { id: probNoticeLink; key: "$M_PLAYERCRAFT_PROB_NOTICE"; visible: false }
    }
    Spacer {}
    PrimaryButton { id: craftButton; icon: "auto_awesome"; key: "$M_PLAYERCRAFT_BUTTON_CRAFT" }
}
