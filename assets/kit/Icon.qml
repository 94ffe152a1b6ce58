import QtQuick
import Engine

// An icon of the set, by its name.
// A Picture written out, since one made of a Picture costs a context more, and there are thousands.
ImageNode {
    property int size: 64
    property string icon

    tag: "UI图"
    implicitWidth: size
    implicitHeight: size
    source: icon ? "icon/" + icon : ""
}
