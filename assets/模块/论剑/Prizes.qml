import QtQuick
import Engine
import "../../kit"

Stack {
    id: prizes
    property string note
    property int multiple: 1
    spacing: 12
    Paragraph { text: prizes.note; size: Theme.captionText; color: Theme.muted; centred: true }
    Repeater {
        model: [["第1名", 2000], ["第2-3名", 1500], ["第4-10名", 1000], ["第11-20名", 700], ["第21-50名", 500], ["其余名次", 300]]
        Well {
            height: 92
            Label { x: 28; height: 92; text: modelData[0]; color: index < 2 ? Theme.brightGold : Theme.paper }
            Stat { x: 300; y: 26; label: "天梯币"; text: modelData[1] * prizes.multiple }
            Stat { x: 580; y: 26; label: "蓝灵石"; text: modelData[1] * prizes.multiple / 20 }
        }
    }
}
