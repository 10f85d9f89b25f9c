import Vexo

CatalogueFilterSheet {
    Script { type: "JerseysFilterPopup" }
}
