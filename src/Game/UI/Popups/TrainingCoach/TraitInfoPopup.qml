import Vexo
import QtQuick.Layouts

// What each of a list of traits does.
DialogFrame {
    titleKey: "$M_TRAINING_TRAIT_POPUP_TITLE"

    Script { type: "TraitInfoPopup" }

    VStack {
        id: traitBlocks
        spacing: Theme.gap

        Repeater {
            model: 6

            Card {
                visible: false

                Script { type: "TraitInfoDisplay" }

                HStack {
                    spacing: Theme.gap

                    Picture { id: icon; implicitWidth: 96; implicitHeight: 96 }
                    VStack {
                        Layout.fillWidth: true
                        spacing: 4

                        Label { id: name; weight: Font.Bold; size: Theme.fontHeading }
                        HStack {
                            spacing: Theme.gapSmall

                            Caption { id: type; color: Theme.gold }
                            HStack {
                                id: levelParent
                                Layout.fillWidth: false
                                visible: false

                                Caption { id: level; color: Theme.muted }
                            }
                            Spacer {}
                        }
                    }
                }
                Paragraph { id: description; color: Theme.muted }
            }
        }
    }
}
