import QtQuick

// One reward on show, for 礼品::显示: its seal with the amount in the corner, and its name beneath.
Group {
    property alias size: seal.size
    property alias details: seal.details

    width: size + 44
    height: size + 42

    Seal { id: seal; name: "品质图"; tag: ""; size: 120; anchors.horizontalCenter: parent.horizontalCenter }
    Badge { name: "奖励数量"; anchors { right: seal.right; bottom: seal.bottom; rightMargin: -14; bottomMargin: -4 } }
    Label { name: "奖励名字"; width: parent.width; anchors.bottom: parent.bottom; size: Theme.smallText; centred: true }
}
