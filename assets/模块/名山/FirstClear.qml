import QtQuick
import "../../kit"

// The best stars and the chest that three of them open, in the summit's corners.
Item {
    width: parent.width

    Column {
        x: 44
        y: 116
        spacing: 6

        Caption { width: 180; centred: true; text: "最高星级" }
        Row { Repeater { model: 3; StarMark { name: "最高星" + (index + 1) } } }
    }
    Pressable {
        name: "首通宝箱按钮"
        x: parent.width - 200
        y: 100
        width: 136
        height: 136

        Badge { anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom } text: "三星宝箱" }
    }
}
