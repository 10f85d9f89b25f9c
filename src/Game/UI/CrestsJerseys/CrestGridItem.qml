import Vexo

CatalogueTile {
    Script { type: "CrestGridItem" }
}
