import QtQuick
import "../../kit"

// An alliance that the player may apply to.
ListRow {
    height: 230

    Picture { x: 24; y: 28; size: 130; source: "pic/联盟/盟旗" }
    Row {
        x: 89 - width / 2; y: 168

        Label { name: "联盟等级"; size: Theme.captionText }
        Label { text: "级"; size: Theme.captionText }
    }
    Label { name: "联盟name"; x: 180; y: 22; width: 520; size: Theme.largeText; color: Theme.brightGold }
    Stat { name: "盟主名字"; label: "盟主"; x: 180; y: 82; size: Theme.captionText }
    Caption { name: "T盟主等级"; x: 480; y: 84; size: Theme.smallText }
    Label { name: "T盟主VIP"; x: 606; y: 84; size: Theme.smallText; color: Theme.brightGold }
    Caption { name: "联盟宣言"; x: 180; y: 132; width: 520; height: 84; wrap: true; middle: true }
    Row {
        x: 818 - width / 2; y: 40

        Stat { name: "联盟人数"; label: "成员"; size: Theme.captionText }
        Label { name: "联盟人数上限"; size: Theme.captionText }
    }
    Button { name: "申请联盟"; label: "申请"; quiet: true; x: 728; y: 106; width: 180 }
    // It lies on the button and lets the touch through.
    Panel {
        name: "已申请"
        x: 728; y: 106; width: 180; height: Theme.touch

        Well { anchors.fill: parent; color: Theme.stone }
        Label { anchors.centerIn: parent; text: "已申请" }
    }
}
