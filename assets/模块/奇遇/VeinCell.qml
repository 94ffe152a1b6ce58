import QtQuick
import Engine
import "../../kit"

// One cell of the dragon vein's ring, which runs clockwise from the top left corner: six along the top, five down the
// right, five back along the bottom and four up the left. Its first child holds the prize (name, count, picture), its
// second marks where the player stands, and its third is the token that walks.
Picture {
    id: cell

    property int number
    readonly property int column: number < 6 ? number : number < 11 ? 5 : number < 16 ? 15 - number : 0
    readonly property int row: number < 6 ? 0 : number < 11 ? number - 5 : number < 16 ? 5 : 20 - number

    name: "格子" + number
    tag: "UI面板"
    x: column * width
    y: row * height
    width: 168
    height: 168
    fit: "stretch"
    source: "pic/龙脉/格子"

    Group {
        name: "奖品"
        anchors.fill: parent

        Label { name: "名字"; tag: ""; x: (parent.width - width) / 2; y: 50; width: 112; height: 80; centred: true; wrap: true; middle: true; size: Theme.smallText; rimmed: true }
        Label { name: "数量"; tag: ""; x: 8; y: 122; width: parent.width - 16; centred: true; size: Theme.smallText; color: Theme.brightGold; rimmed: true }
        Picture { name: "图"; tag: ""; x: (parent.width - width) / 2; y: 6; size: 48 }
    }
    Group {
        name: "标记"
        shown: false
        anchors.fill: parent

        Box { anchors { fill: parent; margins: 4 } radius: Theme.smallRadius; color: "transparent"; border { width: 6; color: Theme.brightGold } }
    }
    Picture { name: "令牌"; tag: ""; shown: false; x: parent.width - 58; y: -8; size: 64; source: "pic/龙脉/令牌" }
}
