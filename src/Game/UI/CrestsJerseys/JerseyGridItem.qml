import Vexo

CatalogueTile {
    hasSubtitle: true

    Script { type: "JerseyGridItem" }
}
