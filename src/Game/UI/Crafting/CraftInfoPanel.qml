import Vexo
import QtQuick.Layouts

// The chance of success, and what protects the card and boosts the chance.
Card {
    Layout.fillWidth: true
    spacing: Theme.gapSmall

    Script {
        type: "CraftInfoPanel"
        // The tooltips open above their buttons, a little toward the panel's middle.
        property point protectionTooltipOffset: Qt.point(-24, 8)
        property point craftProbabilityTooltipOffset: Qt.point(-24, 8)
    }

    HStack {
        Overline { key: "$M_PLAYERCRAFT_PROBABILITY"; Layout.fillWidth: true }
        InfoButton { id: craftProbabilityTooltipButton; icon: "help"; glyph.size: 40; Layout.preferredWidth: 64; Layout.preferredHeight: 56 }
        Label { id: probabilityText; weight: Font.Bold; size: Theme.fontHeading; color: Theme.accent }
    }
    CraftingProbabilityBar { id: craftingProbabilityBar; Layout.fillWidth: true }
    Line {
        id: protectionLine
        icon: "restore"
        Label { id: targetPlayerProtectionText; Layout.fillWidth: true; color: protectionLine.active ? Theme.text : Theme.muted }
        InfoButton { id: protectionTooltipButton; icon: "help"; glyph.size: 40; Layout.preferredWidth: 64; Layout.preferredHeight: 56 }
    }
    Line {
        id: custodyLine
        icon: "shield"
        // Only a protection item has a page to open, and then the whole line opens it, its words as its arrow: a
        // finger finds the line's width where an arrow no taller than the text would be too small a target, and a
        // taller line would push the upgrade button off a phone's screen.
        Pressable {
            id: custodyButton
            Layout.fillWidth: true
            implicitHeight: custodyText.implicitHeight
            opacity: pressed ? 0.7 : 1

            HStack {
                anchors.fill: parent
                spacing: Theme.gapSmall
                Label { id: custodyText; Layout.fillWidth: true; color: custodyLine.active ? Theme.text : Theme.muted }
                Icon { id: custodyArrow; name: "chevron_right"; size: 40; visible: custodyButton.interactable }
            }
        }
    }
    Line {
        id: boostLine
        icon: "bolt"
        Label { id: boostRateText; weight: Font.Bold; color: Theme.gold }
        // The end date stands at the line's end: a second row would push the upgrade button off a phone's screen.
        Label { id: boostDescriptionText; Layout.fillWidth: true; color: boostLine.active ? Theme.accent : Theme.muted }
        Caption { id: remainTimeText; property bool urgent; color: urgent ? Theme.danger : Theme.accent }
    }

    component Line: HStack {
        id: line
        property bool active
        property alias icon: lineIcon.name
        Layout.fillWidth: true
        spacing: Theme.gapSmall
        Icon { id: lineIcon; size: 36; color: line.active ? Theme.gold : Theme.faint }
    }
}
