import QtQuick
import "../../kit"

// An owned manual in a list. The list adds its own button at the right.
ListRow {
    id: row
    property bool priced: false

    height: 204

    Seal { name: "品质头像"; details: false; x: 24; y: 27 }
    Picture { name: "品质白字图"; x: 198; y: 22; size: 48 }
    Label { name: "秘诀名字"; x: 256; y: 20; width: row.width - 470; size: Theme.largeText }
    Label { name: "T秘诀加成"; x: 198; y: 86; width: row.width - 410; size: Theme.captionText; color: Theme.good }
    Row {
        x: 198; y: 136
        spacing: 16

        Chip { name: "T秘诀令价格"; visible: row.priced; source: "pic/奖励/17"; width: 150; height: 48 }
        Label { name: "T装备于"; visible: text; height: 48; size: Theme.captionText; color: Theme.brightGold }
        Caption { name: "T拥有仙法"; height: 48 }
    }
}
