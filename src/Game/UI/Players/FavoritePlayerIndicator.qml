import Vexo

Checkable {
    id: favoriteToggle

    // Keeps a card in the list of favourites for now, when its star is switched off.
    property bool cacheRemovedFavorite
    // When false, only the owner shows it again.
    property bool controlIfDisplayed: true

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    visible: false

    Script { type: "FavoritePlayerIndicator" }

    Surface {
        color: "transparent"

        Icon {
            anchors.centerIn: parent
            name: favoriteToggle.isOn ? "star" : "star_border"
            color: favoriteToggle.isOn ? Theme.gold : Theme.muted
        }
    }
}
