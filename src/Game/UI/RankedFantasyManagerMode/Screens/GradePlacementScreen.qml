import Vexo
import QtQuick.Layouts

CeremonyFrame {
    overline.key: "$M_MANAGER_PLACEMENT_COMPLETE"
    emblemSize: 520

    Script { type: "GradePlacementScreen" }

    Label { id: placementRecordText; Layout.fillWidth: true; centered: true; size: Theme.fontButton; weight: Font.Bold }
    Paragraph { key: "$M_MANAGER_PLACEMENT_COMPLETE_DESC"; centered: true; color: Theme.muted }
    Item { Layout.fillHeight: true }
    PrimaryButton { id: proceedButton; key: "$M_MANAGER_CONTINUE" }
}
