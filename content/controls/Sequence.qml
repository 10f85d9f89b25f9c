import Vexo

// An animation that code plays, forward or backward. It is made of `Step`s.
Item {
    default property list<QtObject> steps

    visible: false
}
