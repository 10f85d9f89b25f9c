import Vexo

// The one card that leads a screen.
Card {
    radius: Theme.radiusLarge
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.heroTop }
        GradientStop { position: 1; color: Theme.heroBottom }
    }
}
