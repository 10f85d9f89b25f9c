import Vexo
import QtQuick.Layouts

ScreenFrame {
    titleKey: "$M_ROSTERUPDATE_STEP_FANTASY"

    Script {
        type: "RosterUpdateNationalTeamSelectionScreen"
        property list<Item> panels: [crestPanel, jerseyPanel, managerPanel]
    }

    TabNavigation {
        id: tabs

        TabButton { id: crestTab; key: "$M_CRESTS_TAB" }
        TabButton { id: jerseyTab; key: "$M_JERSEYS_TAB"; isDisabled: true }
        TabButton { id: managerTab; key: "$M_ROSTERUPDATE_MANAGER"; isDisabled: true }
    }
    CrestPanelFrame { id: crestPanel; Script { type: "RosterUpdateCrestSelectionPanel" } }
    JerseyPanelFrame { id: jerseyPanel; visible: false; Script { type: "RosterUpdateJerseySelectionPanel" } }
    RosterUpdateManagerSelectionPanel { id: managerPanel; visible: false }
    HStack {
        Layout.fillHeight: false

        SecondaryButton { id: previousButton; key: "$M_ROSTERUPDATE_PREVIOUS"; visible: false }
        PrimaryButton { id: selectButton; key: "$M_ROSTERUPDATE_SELECT" }
    }
}
