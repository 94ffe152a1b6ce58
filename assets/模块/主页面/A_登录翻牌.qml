import QtQuick
import "../../kit"

Popup {
    title: "每日翻牌"
    cardWidth: 1000

    Well {
        height: 84

        Label { name: "T连续登录"; x: 36; anchors.verticalCenter: parent.verticalCenter }
        Label { name: "T可翻次数"; x: parent.width - width - 36; anchors.verticalCenter: parent.verticalCenter; color: Theme.brightGold }
    }
    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 3
        columnSpacing: 44
        rowSpacing: 32
        topPadding: 12
        bottomPadding: 8

        Repeater { model: 9; FlipCard {} }
    }
    Caption { width: parent.width; centred: true; text: "挑一张翻开吧！连续登录，每日最多可翻三张" }
}
