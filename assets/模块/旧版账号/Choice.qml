import QtQuick
import "../../kit"

Tab {
    width: 170
    Picture { name: "亮"; tag: ""; source: "图集/选中/0"; size: 44; x: parent.width - 40; y: -8 }
}
