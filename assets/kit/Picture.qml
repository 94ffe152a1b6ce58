import QtQuick
import Engine

// The picture at a resource path, in its own proportions unless `fit` says "cover" or "stretch".
ImageNode {
    property int size: 96

    tag: "UI图"
    implicitWidth: size
    implicitHeight: size
}
