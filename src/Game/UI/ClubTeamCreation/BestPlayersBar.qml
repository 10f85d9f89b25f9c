import Vexo

VStack {
    Layout.fillHeight: false
    Layout.topMargin: Theme.gapSmall

    Script { type: "BestPlayersBar" }

    Overline { key: "$M_CREATE_BEST_PLAYERS" }
    HStack {
        id: cards

        BestPlayerCard {}
        BestPlayerCard {}
        BestPlayerCard {}
    }
}
