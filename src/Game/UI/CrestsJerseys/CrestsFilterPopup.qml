import Vexo

CatalogueFilterSheet {
    Script { type: "CrestsFilterPopup" }
}
