import Vexo

RosterUpdateStepFrame {
    id: screen

    property bool hasManager

    step: 3
    isStepFinished: true
    headingKey: "$M_ROSTERUPDATE_SCREEN_CLUB_DONE_TITLE"
    detailKey: "$M_ROSTERUPDATE_SCREEN_CLUB_DONE_DESC"

    Script { type: "RosterUpdateClubTeamCompletedScreen" }

    RosterUpdateHalo {
        id: halo
        tint: Theme.blue

        Picture { id: clubImage; anchors.centerIn: parent; width: halo.diameter * 0.6; height: width }
    }
    Title { id: clubName; Layout.fillWidth: true; centered: true }
    Card {
        padding: Theme.gapLarge

        HStack {
            spacing: Theme.gapLarge

            Picture { id: managerImage; Layout.preferredWidth: 160; Layout.preferredHeight: 160; visible: screen.hasManager }
            IconTile { name: "person_off"; size: 160; tint: Theme.muted; visible: !screen.hasManager }
            VStack {
                Layout.fillHeight: false
                spacing: 8

                Overline { key: "$M_ROSTERUPDATE_MANAGER" }
                Heading { id: managerName; Layout.fillWidth: true; visible: screen.hasManager }
                Heading { Layout.fillWidth: true; key: "$M_ROSTERUPDATE_NO_MANAGER"; visible: !screen.hasManager }
            }
        }
    }
    PrimaryButton { id: nextStepButton; key: "$M_ROSTERUPDATE_NEXT" }
}
