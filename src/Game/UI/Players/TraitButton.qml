import Vexo

Column {
    id: trait

    property int size: Theme.touch
    property bool hasPlaceholder
    property bool hideTraitLevel
    // A trait can have its name under it, and a coach's its tendency too. The name's line stays even when it is
    // empty, for a layout that sizes the trait by its width.
    property bool showsNames
    // Long names take a second line; only where nothing lays the trait out by its width.
    property bool wrapsNames
    property bool useMaxTraitLevelColor: true
    property color levelColor: Theme.muted
    property color lockedColor: Theme.faint
    property color unlockedColor: Theme.muted
    // Set by code.
    property bool shown: true
    property bool atMaxLevel

    width: showsNames ? size * 1.7 : size
    spacing: 4
    visible: shown || hasPlaceholder

    Script { type: "TraitButton" }

    Pressable {
        id: button
        x: (trait.width - width) / 2
        width: trait.size
        height: trait.size
        interactable: trait.shown

        Surface {
            radius: trait.size / 4
            color: Theme.raised

            Picture { id: cdnImage; anchors { fill: parent; margins: trait.size / 8 } visible: trait.shown }
        }
        // In proportion to the trait, and out on its corner, so that a small trait's picture stays in sight.
        Badge {
            id: levelText
            anchors { right: parent.right; bottom: parent.bottom; margins: -trait.size / 8 }
            implicitWidth: Math.max(implicitHeight, label.implicitWidth + trait.size / 8)
            implicitHeight: Math.min(40, Math.round(trait.size / 2))
            label.size: Math.min(Theme.fontCaption, Math.round(trait.size * 0.4))
            color: trait.atMaxLevel && trait.useMaxTraitLevelColor ? Theme.blue : trait.levelColor
            // Hidden without a level: an empty badge would be a blank disc on the corner.
            visible: trait.shown && !trait.hideTraitLevel && text !== ""
        }
    }
    Caption { id: traitNameText; width: trait.width; centered: true; color: Theme.text; wrapMode: trait.wrapsNames ? Text.WordWrap : Text.NoWrap; maximumLineCount: 2; visible: trait.shown && trait.showsNames }
    Caption { id: traitTypeText; width: trait.width; centered: true; visible: traitNameText.visible && text !== "" }
}
