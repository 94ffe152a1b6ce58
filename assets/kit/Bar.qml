import QtQuick
import Engine

// Progress that the screen sets with image(name).setFill(…). A label may stand in it.
ImageNode {
    id: bar
    property color color: Theme.jade

    tag: "UI图"
    implicitWidth: parent?.width ?? 0
    implicitHeight: 34

    Track { fraction: bar.fill; fillColor: bar.color }
}
