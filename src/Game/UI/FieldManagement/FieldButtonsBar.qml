import Vexo
import QtQuick.Layouts

HStack {
    id: bar

    // For the team of another user.
    property bool viewed

    Layout.fillHeight: false
    spacing: Theme.gapSmall

    Script { type: "FieldButtonsBar" }

    FieldSelectionModeButton { id: informationButton; mode: "PlayerInformation" }
    FieldSelectionModeButton { id: comparisonButton; mode: "PlayerComparison" }
    FieldSelectionModeButton { id: additionalInformationButton; mode: "PlayerAdditionalInformation" }
    ManagerInfoButton { id: managerInfoButton; viewed: bar.viewed }
    TeamColorButton { id: teamColorButton; viewed: bar.viewed }
}
