import QtQuick
import "../../kit"

// A piece of equipment in a list. What can be done with it goes at the right.
ListRow {
    height: 200

    Seal { name: "品质头像"; x: 24; y: 25 }
    Picture { name: "品质白字图"; x: 198; y: 40; size: 48 }
    Label { name: "名字_进阶"; x: 256; y: 38; width: parent.width - 490; size: Theme.largeText }
    Stat { name: "等级"; label: "等级"; x: 198; y: 112 }
    Picture { name: "攻防血内白字图"; x: 400; y: 110; size: 46 }
    Label { name: "主数值"; x: 456; y: 112; color: Theme.good }
}
