import QtQuick
import "../../kit"

// The piece that a workshop is working on, before the workshop's emblem.
Plate {
    property alias emblem: mark.icon

    height: 270

    Icon { id: mark; x: parent.width - 250; y: 25; size: 220; tint: Theme.gold; opacity: 0.14 }
    Seal { name: "品质头像"; x: 35; y: 35; size: 200 }
    Picture { name: "品质白字图"; x: 270; y: 38; size: 56 }
    Label { name: "名字_进阶"; x: 340; y: 36; width: 620; size: Theme.titleText }
    Stat { name: "等级"; label: "等级"; x: 270; y: 118; size: Theme.largeText }
    Picture { name: "攻防血内白字图"; x: 490; y: 116; size: 52 }
    Label { name: "主数值"; x: 554; y: 118; size: Theme.largeText; color: Theme.good }
    Caption { name: "T装备于"; x: 270; y: 194 }
}
