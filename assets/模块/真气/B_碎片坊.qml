import QtQuick
import Engine
import "../../kit"

Page {
    id: page
    title: "碎片坊"
    header: Button { name: "查看碎片坊规则"; label: "规则"; quiet: true; width: 160; height: 88 }

    component Gesture: Pressable {
        property string icon
        property string word

        width: 200
        height: 220

        Group {
            name: "选中"
            tag: ""
            shown: false
            anchors.fill: parent

            Box { anchors.fill: parent; radius: Theme.radius; color: Theme.jade; border { width: 6; color: Theme.brightGold } }
        }
        Well { anchors { fill: parent; margins: 10 } }
        Icon { y: 26; size: 120; anchors.horizontalCenter: parent.horizontalCenter; icon: parent.icon }
        Label { y: 158; width: parent.width; centred: true; size: Theme.largeText; text: parent.word }
    }

    Plate {
        height: 250

        Row {
            x: Theme.padding
            y: 30
            spacing: 10

            Caption { text: "今日免费刷新:"; size: Theme.text }
            Label { name: "T今日免费次数"; color: Theme.brightGold }
            Caption { text: "次"; size: Theme.text }
        }
        Button { name: "增加次数按钮"; label: "增加次数"; quiet: true; size: Theme.captionText; x: 400; y: 8; width: 200; height: 88 }
        Panel {
            name: "元宝刷新"
            x: 640
            y: 30
            width: 180
            height: 44

            Row {
                spacing: 8

                Picture { size: 44; source: "pic/碎片坊/灵石" }
                Label { name: "T刷新所需元宝"; color: Theme.brightGold }
            }
        }
        Button { name: "刷新按钮"; labelName: "T刷新文字"; x: parent.width - width - Theme.padding; y: 8; width: 200; height: 88 }

        Picture { x: Theme.padding; y: 118; size: 110; source: "pic/碎片坊/玲珑王" }
        Label { name: "T玲珑王怒气值"; x: 160; y: 126 }
        Bar { name: "怒气进度"; x: 160; y: 186; width: parent.width - 160 - Theme.padding; height: 30; color: Theme.cinnabar }
    }
    PagedList {
        source: 4411
        rows: 6
        emptyText: "今日的交换还没有摆出来"
        row: ListRow {
            height: 150

            Picture { x: 20; y: 27; size: 96; source: "pic/碎片坊/碎片" }
            Caption { x: 136; y: 18; text: "可得" }
            Label { name: "T兑换碎片名字"; x: 210; y: 14; width: 560; color: Theme.brightGold }
            Caption { x: 136; y: 62; text: "需交" }
            Label { name: "T所需碎片名字"; x: 210; y: 58; width: 560 }
            Panel {
                name: "元宝开关"
                x: 136
                y: 102
                width: 600
                height: 40

                Row {
                    spacing: 8

                    Caption { text: "另需灵石" }
                    Label { name: "T所需元宝"; size: Theme.captionText; color: Theme.brightGold }
                }
            }
            Button { name: "操作0"; labelName: "T购买文字"; x: parent.width - width - 20; y: 31; width: 170; height: 88 }
        }
    }

    Later {
        Panel {
            name: "玲珑王猜拳页面"
            shown: false
            parent: page
            y: Theme.topBar + 88
            width: page.width
            height: page.height - y - Theme.bottomBar
            blocks: true
            covers: true

            Lacquer { anchors.margins: Theme.margin }
            Column {
                x: Theme.margin + Theme.padding
                y: 40
                width: parent.width - 2 * x
                spacing: 28

                Heading { text: "玲珑王发怒了！" }
                Paragraph { align: Text.AlignHCenter; text: "玲珑王怒气冲天，要与训练师猜拳一决高下。\n胜或平局可得玲珑王魂魄，若是输了，只能拿走一枚真气碎片。" }
                Picture { anchors.horizontalCenter: parent.horizontalCenter; size: 260; source: "pic/碎片坊/玲珑王" }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 60

                    Label { name: "T怒气值"; size: Theme.largeText; color: Theme.alarm }
                    Label { name: "T杠杆倍率"; size: Theme.largeText; color: Theme.brightGold }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 40

                    Gesture { name: "出锤按钮"; icon: "fist"; word: "锤" }
                    Gesture { name: "出剪按钮"; icon: "scissors"; word: "剪" }
                    Gesture { name: "出包按钮"; icon: "open-palm"; word: "包" }
                }
                Actions {
                    Button { name: "增加杠杆按钮"; label: "加倍 1000灵石"; quiet: true; width: 340; height: 110 }
                    Button { name: "确认出拳按钮"; label: "出拳"; width: 340; height: 110; size: Theme.titleText }
                }
            }
        }
    }

    Later {
        Dialog {
            name: "增加次数页面"
            title: "增加免费次数"
            closeName: "关闭增加次数按钮"

            Paragraph { align: Text.AlignHCenter; text: "观看一段视频，今日的免费刷新便增至十次。" }
            Actions { Button { name: "看广告按钮"; label: "观看视频" } }
        }
    }
    Later {
        Dialog {
            name: "碎片坊规则说明"
            title: "碎片坊规则"
            closeName: "关闭碎片坊详情按钮"

            HelpText {
                text: "1. 碎片坊每次摆出六份交换，以一种真气的碎片换取另一种真气的碎片，部分交换另需灵石，每份只能交换一次。\n"
                    + "2. 每日可免费刷新五次，观看视频后增至十次；免费次数用完后，刷新需花费灵石，每刷新两次价格上涨100，最高1200。\n"
                    + "3. 每次交换都会惹得玲珑王心生不满，怒气满十点时，他会现身与你猜拳。\n"
                    + "4. 猜拳胜利或平局可得玲珑王魂魄，失败则得一枚真气碎片。出拳之前花费1000灵石可提高倍率，最多三倍。\n"
                    + "5. 蓝灵石与紫灵石皆可用作灵石，蓝灵石先扣。"
            }
        }
    }
    Later {
        Dialog {
            name: "猜拳结果页面"
            title: "猜拳结果"
            closeName: ""

            Label { name: "T猜拳结果"; width: parent.width; centred: true; size: Theme.hugeText; color: Theme.brightGold }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20

                Caption { text: "我方出拳"; size: Theme.text }
                Label { name: "T我方出拳"; color: Theme.brightGold }
                Item { width: 40; height: 1 }
                Caption { text: "玲珑王出拳"; size: Theme.text }
                Label { name: "T玲珑王出拳"; color: Theme.alarm }
            }
            // Only one of the two is ever written.
            Item {
                width: parent.width
                height: 50

                Label { name: "T获得魂魄"; width: parent.width; centred: true; color: Theme.brightGold }
                Label { name: "T获得碎片"; width: parent.width; centred: true; color: Theme.brightGold }
            }
            Actions { Button { name: "确认猜拳结果按钮"; label: "确定" } }
        }
    }
}
