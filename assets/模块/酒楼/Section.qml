import QtQuick
import "../../kit"

Panel {
    id: section
    property alias title: heading.text
    property int slots
    property int seal: 118
    width: parent.width
    height: grid.y + grid.height + 50

    Heading { id: heading }
    Grid {
        id: grid
        x: (parent.width - columns * (section.seal + columnSpacing) + columnSpacing) / 2
        y: 70
        columns: Math.floor(section.width / (section.seal + columnSpacing))
        columnSpacing: 26
        rowSpacing: 48

        Repeater {
            model: section.slots
            Seal {
                name: "灵兽"; tag: ""; size: section.seal
                Label { name: "名字"; tag: ""; x: -13; y: parent.height + 2; width: parent.width + 26; centred: true; size: Theme.smallText }
            }
        }
    }
}
