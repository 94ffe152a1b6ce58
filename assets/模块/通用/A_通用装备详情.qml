import QtQuick
import "../../kit"

Popup {
    title: "装备详情"

    DetailHeader {
        sealName: "装备图标"
        titleName: "装备名字"
        Row {
            spacing: 8
            Caption { text: "品阶"; height: 48 }
            Picture { name: "装备详情品质白字图"; size: 48 }
        }
        Row {
            spacing: 8
            Picture { name: "攻防血内白字图"; size: 48 }
            Label { name: "装备详情主数值"; height: 48; size: Theme.largeText; color: Theme.good }
        }
    }
    Paragraph { name: "描述"; color: Theme.muted }
    BondStrip { cellName: "羁绊模板" }
}
