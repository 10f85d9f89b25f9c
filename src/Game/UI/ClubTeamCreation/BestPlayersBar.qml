import Vexo
import QtQuick.Layouts

VStack {
    Layout.fillHeight: false
    Layout.topMargin: Theme.gapSmall

    Script { type: "BestPlayersBar" }

    HStack {
        Overline { key: "$M_CREATE_BEST_PLAYERS" }
        Spacer {}
        // The club's ratings here are the cards' own: a squad's pitch adds their grade and level boosts.
        Caption { id: ratingsLegend; key: "$M_CREATE_BASE_RATINGS"; color: Theme.muted }
    }
    HStack {
        id: cards

        BestPlayerCard {}
        BestPlayerCard {}
        BestPlayerCard {}
    }
}
