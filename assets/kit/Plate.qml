import QtQuick
import Engine

// A card whose content is placed by hand.
Node {
    tag: "UI面板"
    implicitWidth: parent?.width ?? 0
    implicitHeight: 200

    Lacquer {}
}
