import QtQuick
import "../../kit"

// How many of an item to use. `prefix` tells apart the controls of the bag's two panels.
Actions {
    id: quantity
    property string prefix
    property bool byTens: false

    spacing: 16

    Button { name: quantity.prefix + "jianB"; label: "－"; quiet: true; width: 110 }
    Well {
        width: 200
        height: Theme.touch

        Label { name: quantity.prefix + "使用数量"; anchors.centerIn: parent; size: Theme.titleText; color: Theme.brightGold }
    }
    Button { name: quantity.prefix + "jiaB"; label: "＋"; quiet: true; width: 110 }
    Button { name: quantity.prefix + "jia10B"; shown: quantity.byTens; label: "+10"; quiet: true; width: 130 }
    Button { name: quantity.prefix + "zdB"; label: "最大"; quiet: true; width: 140 }
}
