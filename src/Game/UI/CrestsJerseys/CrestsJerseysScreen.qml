import Vexo
import QtQuick.Layouts

ScreenFrame {
    titleKey: "$M_CRESTS_JERSEYS_TITLE"

    Script { type: "CrestsJerseysScreen"; property bool consumeAndroidBackButton: true }

    TabNavigation {
        id: tabs

        TabButton { id: crestTab; key: "$M_CRESTS_TAB" }
        TabButton { id: jerseyTab; key: "$M_JERSEYS_TAB" }
    }
    CrestPanelFrame { id: crestPanel; Script { type: "CrestSelectionPanel" } }
    JerseyPanelFrame { id: jerseyPanel; visible: false; Script { type: "JerseySelectionPanel" } }
    HStack {
        Layout.fillHeight: false

        SecondaryButton { id: cancelButton; key: "$COMMON_CANCEL" }
        PrimaryButton { id: saveButton; key: "$M_CRESTS_JERSEYS_SAVE" }
    }
}
