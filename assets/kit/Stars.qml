import QtQuick

// `lit` stars out of `count`: setLook("lit", n).
Panel {
    id: stars
    property int count: 3
    property int lit: 0
    property int size: 40

    implicitWidth: row.width
    implicitHeight: size

    Row {
        id: row
        Repeater {
            model: stars.count
            Icon { icon: "round-star"; size: stars.size; tint: index < stars.lit ? Theme.brightGold : Theme.well }
        }
    }
}
