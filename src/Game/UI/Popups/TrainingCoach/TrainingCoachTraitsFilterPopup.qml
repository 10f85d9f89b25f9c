import Vexo
import QtQuick.Layouts

// Up to three traits that a coach list's coaches must have, picked from a grid that a search narrows.
DialogFrame {
    id: frame

    property Component traitTemplate: Item {
        id: item

        property bool selected

        // Room for a name of two lines under the picture.
        implicitHeight: 240

        Script { type: "TrainingCoachTraitsFilterListItem" }

        Rectangle {
            anchors { fill: parent; margins: Theme.gapSmall / 2 }
            radius: Theme.radius
            color: item.selected ? Theme.wash(Theme.accent, 0.22) : Theme.raised
            border { color: item.selected ? Theme.accent : Theme.line; width: Theme.stroke }
        }
        Pressable { id: traitButton; anchors.fill: parent }
        ColumnLayout {
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gapSmall

            Picture { id: icon; Layout.alignment: Qt.AlignHCenter; implicitWidth: 96; implicitHeight: 96; opacity: item.selected ? 1 : 0.8 }
            // Broken only between words, in the room of two lines: a word wider than the tile, or a name that needs a
            // third line, takes a smaller type.
            Label {
                id: name
                Layout.fillWidth: true
                Layout.fillHeight: true
                centered: true
                wrapMode: Text.WordWrap
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.fontCaption - 8
                size: Theme.fontSmall
                color: item.selected ? Theme.accent : Theme.text
            }
        }
        Icon {
            anchors { top: parent.top; right: parent.right; margins: Theme.gap }
            name: "check_circle"
            color: Theme.accent
            visible: item.selected
        }
    }
    property Component autocompleteEntry: AutocompleteDropdownEntry { Layout.fillWidth: true }

    titleKey: "$M_TR_COACH_TRAITS_FILTER_TITLE"
    tall: true

    Script { type: "TrainingCoachTraitsFilterPopup" }

    HStack {
        spacing: Theme.gapSmall

        TextField { id: searchInput; icon: "search"; key: "$M_TR_COACH_TRAITS_FILTER_SEARCH"; Layout.fillWidth: true }
        IconButton { id: searchResetButton; icon: "backspace" }
        IconButton { id: searchButton; icon: "search"; tint: Theme.accent }
    }
    HStack {
        Caption { key: "$M_TR_COACH_TRAITS_FILTER_SELECTED"; color: Theme.muted }
        TraitsDisplay { id: selectedTraits; count: 3; traitType: 1; size: 72; hasPlaceholders: true }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        GridAdaptiveScroll {
            id: traitsGrid
            anchors.fill: parent
            itemTemplate: frame.traitTemplate
            itemsPerGroup: 4
            emptyIcon: "search_off"
            emptyKey: "$M_TR_COACH_TRAITS_FILTER_NONE"
        }
        Item { id: itemsParent; visible: false }
        FloatingPanel {
            id: autocompletePanel
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: Math.min(autocompleteContent.implicitHeight + Theme.gap, 460)
            visible: false

            // Four names show at once; the others scroll.
            ScrollView {
                id: autocompleteScroll
                anchors { fill: parent; margins: Theme.gapSmall }
                contentHeight: autocompleteContent.implicitHeight

                VStack { id: autocompleteContent; width: parent.width; spacing: 0 }
            }
        }
    }
    HStack {
        SecondaryButton { id: cancelButton; key: "$M_TR_COACH_FILTER_RESET"; icon: "restart_alt"; Layout.fillWidth: true }
        PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM"; Layout.fillWidth: true }
    }
}
