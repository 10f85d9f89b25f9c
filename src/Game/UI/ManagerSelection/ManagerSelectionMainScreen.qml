import Vexo
import QtQuick.Layouts

ScreenFrame {
    titleKey: "$M_MANAGER_SELECTION_TITLE"

    Script { type: "ManagerSelectionMainScreen"; property bool consumeAndroidBackButton: true }

    HeroCard {
        padding: Theme.gapLarge

        Script { type: "ManagerSelectionManagerItem" }
        ManagerSummary { id: chosenManager; large: true; lightCrest: true }
    }
    ManagerListPanel { id: managers }
    HStack {
        SecondaryButton { id: cancelButton; Layout.preferredWidth: 1; key: "$COMMON_CANCEL" }
        PrimaryButton { id: saveButton; Layout.preferredWidth: 1; key: "$M_MANAGER_SELECTION_SAVE" }
    }
}
