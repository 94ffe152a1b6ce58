import QtQuick
import Engine
import "../../kit"

Page {
    title: "宗门"

    component Way: Pressable {
        id: way
        property string icon
        property string label
        property string note
        width: parent.width
        height: 180

        Lacquer {}
        Icon { x: 44; size: 112; anchors.verticalCenter: parent.verticalCenter; icon: way.icon; tint: Theme.gold }
        Label { x: 196; y: 32; size: Theme.titleText; text: way.label }
        Caption { x: 196; y: 104; text: way.note }
        Icon { x: parent.width - 84; size: 44; anchors.verticalCenter: parent.verticalCenter; icon: "play-button"; tint: Theme.gold }
    }

    Plate {
        height: 340
        Avatar { x: 40; y: 40; size: 260 }
        Label { name: "T宗门名字"; x: 344; y: 60; width: 620; size: Theme.hugeText; color: Theme.brightGold }
        Divider { x: 344; y: 180; width: 620 }
        Stat { x: 344; y: 212; label: "宗门等级"; name: "T宗门等级"; size: Theme.largeText }
    }
    Plate {
        height: 220
        Icon { x: 44; size: 112; anchors.verticalCenter: parent.verticalCenter; icon: "laurels"; tint: Theme.gold }
        Caption { x: 196; y: 44; text: "武林谱加成" }
        Label { name: "武林谱气势加成"; x: 196; y: 96; size: Theme.hugeText; color: Theme.good }
        Button { name: "查看武林谱气势加成按钮"; x: parent.width - width - 40; anchors.verticalCenter: parent.verticalCenter; label: "说明"; quiet: true }
    }
    Way { name: "打开掌门宝典"; label: "宗门宝典"; note: "资源、养成与战斗的十六篇心得"; icon: "open-book" }
    Way { name: "神器"; tag: "UI大功能按钮"; label: "神器"; note: "修复上古神器，庇佑全体灵兽"; icon: "relic-blade" }
    Way { name: "进阶攻略"; label: "进阶攻略"; note: "前辈宗主的独门诀窍"; icon: "scroll-unfurled" }
    Way { name: "好友按钮"; label: "好友"; note: "结交三界同道"; icon: "three-friends" }

    Later { Dialog { name: "掌门宝典"; title: "宗门宝典"; Handbook {} } }
    Later {
        Dialog {
            name: "武林谱气势加成详情"
            title: "气势加成"
            closeName: "关闭武林谱气势加成详情按钮"

            HelpText {
                text: "1.集齐[武林意志]中任意一组灵兽，即可获得该组的气势加成。\n\n"
                    + "2.战斗中气势大的一方先手攻击。\n\n"
                    + "3.各组加成可以叠加，收集进度请在[武林谱]中查看。"
            }
        }
    }
}
