import QtQuick
import Engine
import "../../kit"

Page {
    id: page
    title: "天梯"
    time: "dusk"
    bottomInset: 0

    // A sect's portrait, name, title and level.
    component Sect: Item {
        width: 560; height: 120
        anchors.verticalCenter: parent.verticalCenter
        Seal { name: "品质图"; size: 120; details: false }
        Row {
            x: 140; y: 6; spacing: 16
            Label { name: "门派名字"; size: Theme.largeText }
            Badge { name: "称号"; textColor: Theme.brightGold; anchors.verticalCenter: parent.verticalCenter }
        }
        Stat { x: 140; y: 70; label: "等级"; name: "等级"; size: Theme.captionText }
    }
    component Leader: Pressable {
        id: leader
        property string place
        property int position
        name: "查看" + place + "阵容"; call: "查看门派阵容方法"; argument: position
        width: 320; height: position === 0 ? 400 : 350
        anchors.bottom: parent.bottom
        Lacquer {}
        Label { y: 14; width: leader.width; centred: true; text: leader.place; color: leader.position === 0 ? Theme.brightGold : Theme.muted }
        Picture {
            y: 64; size: leader.height - 180; anchors.horizontalCenter: parent.horizontalCenter
            source: "图集/品质框图/" + leader.position + "/round"
            Picture { name: leader.place + "头像"; anchors.centerIn: parent; size: parent.size * 0.7 }
        }
        Label { name: "T" + leader.place + "名字"; x: 12; y: leader.height - 110; width: leader.width - 24; centred: true }
        Actions {
            y: leader.height - 58; spacing: 12
            Badge { name: "T" + leader.place + "区"; visible: text; edged: false }
            Badge { name: leader.place + "称号"; textColor: Theme.brightGold }
        }
    }
    component Prizes: Stack {
        id: prizes
        property string note
        property int multiple: 1
        spacing: 12
        Paragraph { text: prizes.note; size: Theme.captionText; color: Theme.muted; centred: true }
        Repeater {
            model: [["第1名", 2000], ["第2-3名", 1500], ["第4-10名", 1000], ["第11-20名", 700], ["第21-50名", 500], ["其余名次", 300]]
            Well {
                height: 92
                Label { x: 28; height: 92; text: modelData[0]; color: index < 2 ? Theme.brightGold : Theme.paper }
                Stat { x: 300; y: 26; label: "天梯币"; text: modelData[1] * prizes.multiple }
                Stat { x: 580; y: 26; label: "蓝灵石"; text: modelData[1] * prizes.multiple / 20 }
            }
        }
    }

    Actions {
        Tab { name: "跨服排行tab"; label: "跨服排行"; width: 320 }
        Tab { name: "本服排行tab"; label: "本服排行"; width: 320 }
    }
    Row {
        height: 400; spacing: 24
        Leader { place: "第二名"; position: 1 }
        Leader { place: "第一名"; position: 0 }
        Leader { place: "第三名"; position: 2 }
    }
    Item {
        width: parent.width; height: page.bodyHeight - y
        ScrollView { name: "论剑父物体"; anchors.fill: parent; spacing: 12 }
        Panel { name: "空榜"; shown: false; anchors.fill: parent; EmptyNote { text: "榜上暂时无人" } }
    }
    footer: [
        Well {
            height: 76; color: Theme.shade
            Actions {
                anchors.centerIn: parent; spacing: 90
                Stat { label: "我的排名"; name: "T我的排行"; color: Theme.brightGold }
                Stat { label: "积分"; name: "T积分" }
                Stat { label: "元气"; name: "T元气" }
            }
        },
        Actions {
            Button { name: "查看奖励"; label: "排名奖励"; quiet: true; width: 260; y: 15; height: 96 }
            Button { name: "挑战按钮"; label: "挑战"; size: Theme.titleText; width: 360; height: 126 }
            Button { name: "商店按钮"; label: "天梯商店"; quiet: true; width: 260; y: 15; height: 96 }
        }
    ]

    Prototype {
        Plate {
            name: "论剑Prefab"; tag: "UI不检查"; shown: false; width: 1008; height: 150
            Label { name: "排名"; x: 10; width: 100; height: 150; centred: true; size: Theme.titleText; color: Theme.brightGold }
            Sect { x: 116 }
            Stat { x: 410; y: 85; label: "积分"; name: "jifen"; size: Theme.captionText }
            Caption { name: "区服"; x: 640; y: 85 }
            Button { name: "查看阵容"; label: "阵容"; quiet: true; x: 810; y: 31; width: 170 }
        }
    }
    Prototype { LadderGood { name: "兑换商品Prefab" } }
    Prototype { LadderGood { name: "成就商品Prefab" } }

    Later {
        Dialog {
            name: "挑战页面"; title: "选择对手"; closeName: "关闭挑战页面"; cardWidth: 1000
            Stack {
                name: "挑战父物体"
                Repeater {
                    model: 5
                    Panel {
                        name: "挑战人" + index; tag: "UI不检查"; width: 912; height: 160
                        Well { anchors.fill: parent }
                        Sect { x: 20 }
                        Stat { x: 320; y: 90; label: "积分"; name: "积分"; size: Theme.captionText }
                        Button { name: "出战"; label: "挑战"; call: "挑战论剑"; argument: index; x: 700; y: 36; width: 190 }
                    }
                }
            }
            Panel { name: "无挑战人"; width: parent.width; height: 260; EmptyNote { text: "暂时没有找到对手" } }
            Caption { width: parent.width; centred: true; text: "每次挑战消耗1点元气，换一批消耗1蓝灵石" }
            Actions { Button { name: "刷新按钮"; label: "换一批"; quiet: true } }
        }
    }
    Later {
        Dialog {
            name: "奖励详情页面"; title: "排名奖励"; closeName: "关闭奖励详情按钮"
            Actions {
                Tab { name: "本服奖励tab"; label: "本服每日"; selected: daily.shown }
                Tab { name: "跨服奖励tab"; label: "跨服每周"; selected: !daily.shown }
            }
            Prizes { id: daily; name: "本服排名奖励"; note: "当天挑战过即可上榜领奖，次日由传书送达" }
            Prizes { name: "跨服排名奖励"; note: "本周挑战过即可上榜领奖，下周由传书送达"; multiple: 4 }
        }
    }
    Later {
        Dialog {
            name: "商店页面"; title: "天梯商店"; closeName: "关闭商店页面"; cardWidth: 1000
            Row {
                spacing: 16
                Tab { name: "商店tab"; label: "商店" }
                Tab { name: "成就tab"; label: "成就" }
                Label { name: "T商店积分"; width: 510; height: Theme.touch; align: Text.AlignRight; color: Theme.brightGold }
            }
            ScrollView { name: "商店父物体"; height: 1200; spacing: 12 }
        }
    }
}
