import QtQuick
import "../../kit"

// The socket of a star, and the star as its first child.
Panel {
    property int size: 60

    width: size
    height: size

    Icon { icon: "round-star"; size: parent.size; tint: Theme.well }
    Icon { name: "星"; tag: ""; icon: "round-star"; size: parent.size; tint: Theme.brightGold }
}
