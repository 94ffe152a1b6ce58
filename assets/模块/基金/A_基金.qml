import QtQuick
import Engine
import "../../kit"

Page {
    title: "基金"

    component Fund: Pressable {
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

    Fund { name: "升级基金"; title: "升级基金"; icon: "upgrade"; face: Theme.jade; motto: "修为渐长,步步有赏"; promise: "训练师每到一个等级,领一份奖励" }
    Fund { name: "主线基金"; title: "主线基金"; icon: "mountain-road"; face: Theme.azure; motto: "踏遍三界,处处有礼"; promise: "每通关一张主线地图,领一份奖励" }
    Fund { name: "血战基金"; title: "爬塔基金"; icon: "pagoda"; face: Theme.cinnabar; motto: "更上层楼,层层有宝"; promise: "爬塔每到一个高度,领一份奖励" }
}
