import QtQuick
import "../../kit"

Plate {
    id: mode
    property string label
    property alias icon: emblem.icon
    property alias text: words.text
    property alias quiet: choice.quiet

    width: 494; height: 520

    Icon { id: emblem; x: (parent.width - width) / 2; y: 44; size: 180; tint: Theme.brightGold }
    Paragraph { id: words; y: 260; centred: true }
    Button { id: choice; name: mode.label + "按钮"; label: mode.label; x: 87; y: 392; width: 320 }
}
