import Vexo
import QtQuick.Layouts

// A developer's overrides on the start screen; shown only with --developer.
Card {
    spacing: Theme.gapSmall

    Overline { text: "Developer" }
    VStack {
        Script { type: "GameStartRegionSelector" }
        spacing: 0

        Switch { id: regionToggle; text: "Override the region" }
        ChoiceList { id: regions }
        Caption { id: regionWarning; text: "Not applied: this run keeps its configured region"; color: Theme.danger }
    }
    VStack {
        Script { type: "GameStartVersionSelector" }
        spacing: 0

        Switch { id: versionToggle; text: "Override the version" }
        TextField { id: version; Layout.fillWidth: true }
        Caption { id: versionWarning; text: "Not applied: this run names its configured version"; color: Theme.danger }
    }
    VStack {
        Script { type: "DebugBannerEventToggle" }
        spacing: 0

        Switch { id: linkToggle; text: "Override the banner link" }
        TextField { id: link; Layout.fillWidth: true }
    }
}
