import QtQuick
import "../../kit"

// The four bonuses of a run.
Row {
    id: bonuses
    property string suffix

    width: parent.width
    Repeater {
        model: ["攻", "防", "血", "内"]
        Row {
            width: bonuses.width / 4
            spacing: 12
            Picture { size: 72; source: "图集/血战攻防血内图/" + index }
            Label { name: "T" + modelData + "加成" + bonuses.suffix; anchors.verticalCenter: parent.verticalCenter; color: Theme.good }
        }
    }
}
