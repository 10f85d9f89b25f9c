import Vexo
import QtQuick.Layouts

RowLayout {
    Layout.fillWidth: true
    Layout.preferredHeight: 72
    spacing: Theme.gap

    Script { type: "PlayerStarRatingScrollItem" }

    Label { Layout.fillWidth: true; key: "$M_PLAYERINFO_SKILLMOVES"; size: Theme.fontSmall }
    StarRatingDisplay { id: starRatingDisplay; size: 40 }
}
