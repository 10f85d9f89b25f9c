import Vexo

RosterUpdateStepFrame {
    step: 3
    headingKey: "$M_ROSTERUPDATE_SCREEN_CLUB_TITLE"
    detailKey: "$M_ROSTERUPDATE_SCREEN_CLUB_DESC"

    Script { type: "RosterUpdateClubTeamScreen" }

    RosterUpdateHalo { icon: "stadium"; tint: Theme.blue }
    Card {
        spacing: Theme.gapLarge

        RosterUpdatePoint { icon: "groups"; key: "$M_ROSTERUPDATE_SQUAD"; detailKey: "$M_ROSTERUPDATE_POINT_SQUAD" }
        RosterUpdatePoint { icon: "sports"; key: "$M_ROSTERUPDATE_MANAGER"; detailKey: "$M_ROSTERUPDATE_POINT_CLUB_MANAGER" }
    }
    PrimaryButton { id: nextStepButton; key: "$M_ROSTERUPDATE_NEXT" }
}
