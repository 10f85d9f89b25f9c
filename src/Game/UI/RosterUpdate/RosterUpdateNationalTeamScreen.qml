import Vexo

RosterUpdateStepFrame {
    step: 2
    headingKey: "$M_ROSTERUPDATE_SCREEN_FANTASY_TITLE"
    detailKey: "$M_ROSTERUPDATE_SCREEN_FANTASY_DESC"

    Script { type: "RosterUpdateNationalTeamScreen" }

    RosterUpdateHalo { icon: "auto_awesome"; tint: Theme.gold }
    Card {
        spacing: Theme.gapLarge

        RosterUpdatePoint { icon: "shield"; key: "$M_CRESTS_TAB"; detailKey: "$M_ROSTERUPDATE_POINT_CREST" }
        RosterUpdatePoint { icon: "checkroom"; key: "$M_JERSEYS_TAB"; detailKey: "$M_ROSTERUPDATE_POINT_KITS" }
        RosterUpdatePoint { icon: "sports"; key: "$M_ROSTERUPDATE_MANAGER"; detailKey: "$M_ROSTERUPDATE_POINT_MANAGER" }
    }
    PrimaryButton { id: nextStepButton; key: "$M_ROSTERUPDATE_NEXT" }
}
