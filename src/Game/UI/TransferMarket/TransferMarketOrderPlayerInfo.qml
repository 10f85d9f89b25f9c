import Vexo

// The card being traded, at the grade being traded.
HStack {
    spacing: Theme.gap

    Script { type: "TransferMarketOrderPlayerInfo" }

    PlayerCardContainer { id: playerCard; Layout.preferredWidth: 200; Layout.preferredHeight: 278 }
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
