import QtQuick
import "../../kit"

// How many of an item to use. `prefix` tells apart the controls of the bag's two panels.
Stepper {
    id: quantity

    countName: prefix + "使用数量"
    byTens: false

    Button { name: quantity.prefix + "zdB"; label: "最大"; quiet: true; width: 140 }
}
