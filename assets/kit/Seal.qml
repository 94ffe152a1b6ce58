import QtQuick
import Engine

// A beast or a thing in the frame of its quality: icon(name).初始化(…), or a bound property of that name.
// A Picture written out, since one made of a Picture costs a context more.
ImageNode {
    id: seal
    property int size: 150
    // Whether a tap opens the details. Without, the touch goes to what lies beneath.
    property bool details: true
    readonly property int 不查看详情: details ? 0 : 1
    property alias figure: figure.source

    tag: "UI图"
    implicitWidth: size
    implicitHeight: size
    source: "图集/抽卡品质框图/2"
    components: "通用品质图显示"
    pressable: details
    scale: pressed ? 0.95 : 1

    // Pictures, written out, as each of those costs a context more.
    ImageNode { id: figure; name: "角色图"; tag: ""; anchors.centerIn: parent; implicitWidth: Math.trunc(seal.width * 0.7); implicitHeight: implicitWidth }
    ImageNode { name: "角色叠加图"; tag: ""; shown: false; anchors.centerIn: parent; implicitWidth: Math.trunc(seal.width * 0.42); implicitHeight: implicitWidth }
}
