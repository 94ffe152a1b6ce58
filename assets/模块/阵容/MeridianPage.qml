import QtQuick
import Engine
import "../../kit"

// The first visit's arrow points at the middle button.
SubPage {
    id: page

    // Acupoints opened in this meridian, or steps made in this cycle.
    property int opened

    name: "弟子经脉"
    components: "弟子经脉C"
    title: "经脉"
    time: "night"
    header: Button { name: "查看周天说明按钮"; label: "说明"; quiet: true }
    onTriggered: flare.restart()

    component Point: Box {
        property bool lit
        property bool next

        width: 26; height: width; radius: width / 2
        scale: next ? 1.4 : 1
        color: lit ? Theme.brightGold : next ? Theme.cinnabar : Theme.ink
        border { width: 2; color: Theme.gold }
    }
    component Step: Button {
        property alias costName: cost.name

        y: 502; width: 270

        Stat { id: cost; label: "消耗"; size: Theme.captionText; anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 12 } }
    }

    Plate {
        height: 230

        Label { name: "弟子名字"; y: 14; width: parent.width; centred: true }
        Actions {
            y: 68
            spacing: 16

            Repeater {
                model: ["一", "二", "三", "四", "五", "六", "七", "八"]
                Column {
                    Picture { name: "技能图" + (index + 1); size: 104 }
                    Caption { width: 104; centred: true; size: Theme.smallText; text: modelData + "重" }
                }
            }
        }
    }
    Plate {
        height: 680

        Picture { id: glow; x: 264; y: 10; size: 480; source: "battle/glow"; tint: Theme.brightGold; opacity: 0.15 }
        Icon { x: 394; y: 130; size: 220; icon: "meditation"; tint: Theme.gold }
        Repeater {
            model: 30
            Point {
                x: 491 + 195 * Math.sin(index * Math.PI / 15)
                y: 237 - 195 * Math.cos(index * Math.PI / 15)
                lit: index < page.opened
                next: index === page.opened
            }
        }
        Column {
            x: 50; y: 500; width: 280

            Caption { text: "现有功力" }
            Label { name: "功力num"; width: parent.width; size: Theme.largeText; color: Theme.brightGold }
        }
        Panel {
            name: "八脉页面"
            anchors.fill: parent

            Column {
                x: 30; y: 190; width: 240

                Label { name: "当前已经激活小经脉名称"; width: parent.width; centred: true; size: Theme.titleText + 14; color: Theme.brightGold }
                Caption { width: parent.width; centred: true; text: page.opened + "/30" }
            }
            Column {
                x: 740; y: 140; width: 240
                spacing: 8

                Caption { name: "上个激活的穴位名"; width: parent.width; height: 44; centred: true }
                Label { name: "已经激活穴位名"; width: parent.width; height: 44; centred: true; color: Theme.brightGold }
                Caption { width: parent.width; centred: true; size: Theme.smallText; text: "下一穴" }
                Label { name: "下个激活的穴位名"; width: parent.width; centred: true; size: Theme.largeText }
            }
            Panel { name: "开脉面板"; anchors.fill: parent; Button { name: "开脉按钮"; label: "开脉"; x: 379; y: 502; width: 270 } }
            Panel {
                name: "冲穴面板"
                shown: false
                anchors.fill: parent

                Step { name: "冲穴按钮"; label: "冲穴"; costName: "消耗功力"; x: 379 }
                Step { name: "一键冲穴"; label: "一键冲穴"; costName: "一键冲穴所需功力"; quiet: true; x: 690 }
            }
        }
        Panel {
            name: "周天页面"
            shown: false
            anchors.fill: parent

            Label { name: "当前周天"; x: 30; y: 220; width: 240; centred: true; size: Theme.largeText; color: Theme.brightGold }
            Label { x: 740; y: 220; width: 240; centred: true; size: Theme.largeText; text: page.opened + "/30" }
            Step { name: "冲周天按钮"; label: "冲周天"; costName: "周天消耗功力"; x: 379 }
            Step { name: "一键冲周天"; label: "一键冲周天"; costName: "一键冲周天所需功力"; quiet: true; x: 690 }
        }
        NumberAnimation { id: flare; target: glow; property: "opacity"; from: 1; to: 0.15; duration: 600 }
    }
    Card {
        Heading { text: "经脉加成" }
        Grid {
            x: 110
            columns: 2
            rowSpacing: 22

            Repeater {
                model: [["攻", "攻击"], ["防", "防御"], ["血", "血量"], ["内", "法力"], ["暴击"], ["防暴"], ["命中"], ["闪避"], ["格挡"], ["破招"]]
                Stat { name: "经脉加" + modelData[0]; label: modelData[1] ?? modelData[0]; color: Theme.good; width: 440 }
            }
        }
    }

    Dialog {
        name: "周天说明详情"
        title: "经脉说明"
        closeName: "关闭周天说明详情按钮"

        HelpText {
            text: "消耗功力为灵兽冲穴，每冲开一个穴位，随机提升一项属性。功力可在练功时获得。\n\n"
                + "经脉共八重，每重八条，每条三十穴。打通一重，便点亮一个经脉技能。\n\n"
                + "八重全部打通后可运转周天：每周天三十步，属性继续提升，所需功力逐周天增加。"
        }
    }
}
