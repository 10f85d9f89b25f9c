import Vexo
import QtQuick.Layouts

DialogFrame {
    titleKey: "$M_UESRINFO_PROFILE_IMAGE_TITLE"
    tall: true

    Script { type: "ProfileImageSelectionPopup" }

    Paragraph { key: "$M_UESRINFO_PROFILE_IMAGE_DESC"; color: Theme.muted }
    CatalogueFilterBar { Script { type: "ProfileImageFilterPanel" } }
    GridAdaptiveScroll {
        id: grid
        Layout.fillHeight: true
        itemTemplate: Component { CrestGridItem {} }
        loading: true
        emptyIcon: "shield"
        emptyKey: "$M_CRESTS_EMPTY"
        emptyDetailKey: "$M_CRESTS_EMPTY_DETAIL"
    }
    PrimaryButton { id: confirmButton; key: "$M_UESRINFO_PROFILE_IMAGE_CONFIRM" }
}
