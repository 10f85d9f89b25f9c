import Vexo
import QtQuick.Layouts

// A card's numbers: the position strip over a list of rows.
AttributesInfoPanelFrame {
    Script {
        type: "PlayerAttributesInfoPanel"
        property Component rowTemplate: PlayerInformationScrollItem {}
        property Component starRowTemplate: PlayerStarRatingScrollItem {}
        property color dayOfBirthColor: Theme.muted
    }
    // Where the figures above the cards' own come from: grade and level raise every one of them.
    Caption { id: boostSource; Layout.fillWidth: true; wrapMode: Text.Wrap; maximumLineCount: 2; visible: text !== "" }
}
