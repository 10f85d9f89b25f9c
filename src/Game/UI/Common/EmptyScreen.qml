import Vexo
import QtQuick.Layouts

ScreenFrame {
    // A title made from a long name takes a second line, and a smaller size if it needs one, but is never cut.
    title.Layout.fillHeight: true
    title.wrapMode: Text.WordWrap
    title.fontSizeMode: Text.Fit
    title.minimumPixelSize: Theme.fontBody
    title.elide: Text.ElideNone

    Script { type: "EmptyScreen" }

    EmptyState { icon: "construction"; key: "$M_EMPTY_SCREEN_TITLE"; detailKey: "$M_EMPTY_SCREEN_DESCRIPTION" }
}
