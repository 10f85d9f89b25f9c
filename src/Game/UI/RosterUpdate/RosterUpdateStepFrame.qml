import Vexo
import QtQuick.Layouts

// One numbered step: the steps widget and a heading, over what the screen holds.
RosterUpdateFrame {
    id: frame

    property int step
    property bool isStepFinished
    property alias stepTitle: stepTitle
    property alias headingKey: heading.key
    property alias detailKey: detail.key

    RosterUpdateStepsWidget { Layout.topMargin: Theme.gapLarge; step: frame.step; isFinished: frame.isStepFinished }
    Overline { id: stepTitle; Layout.fillWidth: true; Layout.topMargin: Theme.margin; centered: true; color: Theme.accent }
    Paragraph { id: heading; Layout.topMargin: -16; centered: true; size: Theme.fontDisplay; weight: Font.ExtraBold; lineHeight: 1 }
    Paragraph { id: detail; Layout.topMargin: -8; centered: true; color: Theme.muted }
}
