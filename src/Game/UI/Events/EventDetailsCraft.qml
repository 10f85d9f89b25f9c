import Vexo
import QtQuick.Layouts

Card {
    property color positiveColor: Theme.accent
    property color usualColor: Theme.muted
    // The class icons share a row this wide; they come closer, and overlap once they no longer fit side by side.
    property real classIconAreaWidth: 535
    property real classIconWidth: 60
    property real maxClassIconSpacing: 8
    property Component classIcon: Picture { Layout.preferredWidth: 60; Layout.preferredHeight: 48 }

    Script { type: "EventDetailsCraft" }

    Heading { id: boostPercentageText; Layout.fillWidth: true; color: Theme.gold }
    CraftingProbabilityBar { id: craftingProbabilityBar }
    Label { id: remainingNumberText; Layout.fillWidth: true; color: Theme.muted }
    Divider {}
    HStack {
        Label { Layout.fillWidth: true; key: "$M_EVENT_DETAIL_CRAFT_CLASSES"; color: Theme.muted }
        HStack { id: classIcons; Layout.fillWidth: false; Layout.maximumWidth: 535 }
        Label { id: allClassesText; key: "$M_EVENT_DETAIL_CRAFT_ALL_CLASSES"; weight: Font.Bold }
    }
    HStack {
        spacing: Theme.gapSmall

        Label { Layout.fillWidth: true; key: "$M_EVENT_DETAIL_CRAFT_GRADES"; color: Theme.muted }
        Grade2 { id: gradeMin; enabled: false; implicitWidth: 97; implicitHeight: 56 }
        Label { id: gradeGapText; text: "–" }
        Grade2 { id: gradeMax; enabled: false; implicitWidth: 97; implicitHeight: 56 }
    }
    ValueRow { id: minMaxAbilityText; key: "$M_EVENT_DETAIL_CRAFT_RATING" }
}
