import Vexo
import QtQuick.Layouts

// The market's first tab: who is searched, who rose, and the dearest deals. Each tile opens its whole list.
ScrollColumn {
    Layout.fillHeight: true
    spacing: Theme.gap

    Script { type: "TransferMarketPopularityTab" }

    PopularSearchPlayersItem { id: searchTile }
    PopularWeekPlayersItem { id: weekTile }
    PopularTopRatedPlayersItem { id: topOrderTile }
}
