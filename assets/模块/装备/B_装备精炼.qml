import QtQuick
import Engine
import "../../kit"

Page {
    title: "装备精炼"
    time: "dusk"

    component Material: Well {
        id: material
        property int number
        property int worth

        width: 304; height: 580

        Seal { name: "材料" + material.number + "图"; x: 77; y: 26 }
        Label { name: "材料" + material.number + "名字"; y: 188; width: parent.width; centred: true }
        Caption { y: 240; width: parent.width; centred: true; text: "精炼值 +" + material.worth }
        Stat { name: "材料" + material.number + "num"; label: "剩余"; color: Theme.good; x: (parent.width - width) / 2; y: 290 }
        Button {
            readonly property int 事件: material.number

            name: "点击" + (material.number - 1); label: "投入1个"; quiet: true; x: 32; y: 360; width: 240
            call: "投入材料"; argument: material.number; components: "精练填充Point"
        }
        Button {
            name: "投入10个" + (material.number - 1); label: "投入10个"; quiet: true; x: 32; y: 466; width: 240
            call: "投入十个材料"; argument: material.number
        }
    }

    PieceCard { emblem: "fire-gem" }
    Plate {
        height: 250

        Actions {
            y: 24
            spacing: 16

            Caption { text: "精炼"; size: Theme.largeText; height: 100 }
            Label { name: "精炼等级"; size: Theme.hugeText; color: Theme.brightGold; height: 100 }
            Caption { text: "阶"; size: Theme.largeText; height: 100 }
        }
        Label { visible: !progress.shown; y: 154; width: parent.width; centred: true; color: Theme.good; text: "千锤百炼，已臻圆满" }
        Panel {
            id: progress
            name: "进度条bg"
            x: 60; y: 150; width: parent.width - 2 * x; height: 54

            Bar { name: "进度条"; height: parent.height }
            Row {
                anchors.centerIn: parent

                Label { name: "now精炼值" }
                Label { text: " / " }
                Label { name: "max精炼值" }
            }
        }
    }
    Card {
        Row {
            spacing: 20

            Material { number: 1; worth: 5 }
            Material { number: 2; worth: 20 }
            Material { number: 3; worth: 80 }
        }
        Paragraph { centred: true; size: Theme.captionText; color: Theme.muted; text: "长按“投入1个”可连续投入，点击“精炼”后才会消耗材料。" }
    }
    footer: Actions {
        Button { name: "放弃按钮"; label: "取回材料"; plain: true; width: 320 }
        Button { name: "精炼按钮"; label: "精炼"; width: 320 }
    }

    Later {
        Dialog {
            name: "精炼升级面板"
            title: "精炼升阶"
            closeName: ""

            Actions { Icon { size: 150; icon: "fire-gem"; tint: Theme.brightGold } }
            Paragraph { name: "T装备升级名字"; centred: true; size: Theme.titleText }
            Actions { Stat { name: "T装备升级等级"; label: "精炼等级"; size: Theme.titleText; color: Theme.brightGold } }
            Paragraph { name: "T装备精炼提升"; centred: true; size: Theme.largeText; color: Theme.good }
            Paragraph { name: "T装备精炼已达最高"; centred: true; color: Theme.brightGold; text: "精炼已达最高等级" }
            Actions { Button { name: "BTN确定精炼"; label: "确定"; width: 340 } }
        }
    }
}
