import QtQuick

// A tick box. The screen sets its picture: 图集C::转为选中(0) is ticked.
Pressable {
    source: "图集/选中/1"
}
