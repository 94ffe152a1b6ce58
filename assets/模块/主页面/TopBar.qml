import QtQuick
import Engine
import "../../kit"

// The sect, its purse and its three pools.
Group {
    blocks: true
    width: Theme.canvasWidth
    height: Theme.topBar

    Box {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.ink }
            GradientStop { position: 1; color: Qt.lighter(Theme.ink, 1.3) }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Theme.edge; color: Theme.gold }
    }

    Medallion { name: "门派"; tag: "UI大功能按钮"; x: 24; y: 18; size: 160; icon: "yin-yang"; face: Theme.jade }
    Well {
        x: 104 - width / 2; y: 160; width: level.width + 32; height: 44
        color: Theme.ink
        border { width: 2; color: Theme.gold }
        Row {
            id: level
            anchors.centerIn: parent
            Label { name: "门派等级"; size: Theme.captionText }
            Label { text: "级"; size: Theme.captionText }
        }
    }

    Label { name: "门派名字"; x: 206; y: 14; width: 260; size: Theme.largeText }
    Row {
        x: 476; y: 20; spacing: 12
        Label { name: "vip"; color: Theme.brightGold; bold: true; size: Theme.captionText }
        Label { name: "称号"; size: Theme.captionText }
    }
    Gauge { name: "经验条"; now: "now门派经验"; full: "max门派经验"; x: 630; y: 23; width: 340; color: Theme.jade }
    Medallion { name: "掌门宝典"; tag: "UI大功能按钮"; x: 984; y: 14; size: Theme.touch; icon: "open-book" }
    Label { x: 984; y: 100; width: Theme.touch; centred: true; size: Theme.smallText; color: Theme.muted; text: "手册" }
    Picture { name: "tianqi_image"; x: 998; y: 146; size: 60 }

    Row {
        x: 206; y: 76; spacing: 16
        Chip { name: "元宝num"; source: "pic/yuanbao"; width: 244; height: 56; color: Theme.well }
        Chip { name: "金锭num"; source: "pic/jinyezi"; width: 244; height: 56; color: Theme.well }
        Chip { name: "银两num"; source: "pic/玄玉"; width: 244; height: 56; color: Theme.well }
    }

    Row {
        x: 206; y: 154; spacing: 16
        Repeater {
            model: [["体力", Theme.cinnabar], ["元气", Theme.azure], ["精力", Theme.jade]]
            Item {
                width: 244; height: 34
                Caption { text: modelData[0]; size: Theme.smallText }
                Gauge { name: modelData[0] + "条"; now: "now" + modelData[0]; full: "max" + modelData[0]; x: 62; width: 182; color: modelData[1] }
            }
        }
    }
    Pressable { name: "体力详情"; tag: "UI大功能按钮"; x: 206; y: 130; width: 764 }
}
