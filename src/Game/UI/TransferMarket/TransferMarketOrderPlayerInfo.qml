import Vexo
import QtQuick.Layouts

// The card being traded, at the grade being traded.
HStack {
    // Lower in a popup that has more to hold.
    property real cardHeight: 278

    spacing: Theme.gap

    Script { type: "TransferMarketOrderPlayerInfo" }

    PlayerCardContainer { id: playerCard; Layout.preferredWidth: cardHeight * 200 / 278; Layout.preferredHeight: cardHeight }
    VStack {
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        Layout.preferredWidth: 0
        Layout.alignment: Qt.AlignVCenter
        spacing: Theme.gapSmall

        PlayerClassNameDisplay { id: className; Layout.fillWidth: true }
        HStack {
            Layout.fillWidth: false
            spacing: Theme.gap

            GradeIcon { id: gradeIcon }
            StarRatingDisplay { id: starRating; size: 36 }
        }
        TextButton { id: playerInfoButton; key: "$M_TRANSFER_MARKET_PLAYER_INFO"; icon: "info"; compact: true }
    }
}
