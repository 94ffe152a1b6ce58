import QtQuick
import Engine
import "../../kit"

Pressable {
    id: fund
    property string title
    property string icon
    property string motto
    property string promise
    property color face

    tag: "UI大功能按钮"
    width: parent.width
    height: 456

    Lacquer {}
    Box {
        x: 56
        anchors.verticalCenter: parent.verticalCenter
        width: 290
        height: width
        radius: width / 2
        color: fund.face
        border { width: Theme.edge; color: Theme.gold }

        Icon { anchors.centerIn: parent; size: 190; icon: fund.icon }
    }
    Column {
        x: 400
        width: 560
        anchors.verticalCenter: parent.verticalCenter
        spacing: 24

        Label { text: fund.title; size: Theme.hugeText; color: Theme.brightGold }
        Label { text: fund.motto }
        Caption { text: fund.promise }
        Badge { text: "点击查看"; size: Theme.captionText; color: Theme.jade }
    }
    RedDot { x: parent.width - 56; y: 26 }
}
