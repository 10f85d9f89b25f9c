import Vexo
import QtQuick.Layouts

DialogFrame {
    titleKey: "$M_ROSTERUPDATE_CONFIRM_TITLE"
    spacing: Theme.gap

    Script {
        type: "RosterUpdateNationalTeamConfirmationPopup"
        property list<Item> kitSlots: [homeSlot, awaySlot, thirdSlot]
        property color salaryColor: Theme.accent
        property color salaryColorExceed: Theme.danger
    }

    HeroCard {
        padding: Theme.gapLarge

        HStack {
            Picture { id: crest; Layout.preferredWidth: 200; Layout.preferredHeight: 200 }
            JerseySelectionSlot { id: homeSlot; size: 160; key: "$COMMON_HOME"; interactable: false }
            JerseySelectionSlot { id: awaySlot; size: 160; key: "$COMMON_AWAY"; interactable: false }
            JerseySelectionSlot { id: thirdSlot; size: 160; key: "$M_UNIFORM_SETTING_THIRD"; interactable: false }
        }
    }
    RosterUpdateManagerItem { showsDetails: false; gradient: null; color: Theme.raised }
    TeamFormationPitch { id: pitch; Layout.fillWidth: true; Layout.preferredHeight: 540 }
    ValueRow { id: salary; key: "$M_ROSTERUPDATE_CONFIRM_SALARY" }
    PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM" }
}
