import QtQuick
import Engine

// A scrolling list of an older screen: the records of the key `dataId`, `oneLineNum` to a line, each in a `cell`.
// The cell's parts are known by their names: "id", "name…", "icon…" and the buttons "点击0", "点击1" …, which post
// the notifications of `点击监听方法`. Give it a height.
ScrollView {
    id: list
    property string dataId
    property int oneLineNum: 1
    property var 点击监听方法: []
    property Component cell
    // A cell's extent along the list. Across it, the cells of a line share the room.
    property real cellLength: 200
    property real gap: 16
    property string emptyText: "这里空空如也"
    readonly property real pitch: cellLength + gap
    readonly property real cellBreadth: ((horizontal ? height : width) + gap) / oneLineNum - gap

    components: ["AntScroll", "Scroll框架"]
    spacing: 0

    Node {
        id: content
        property int lines: 0
        readonly property real length: lines * list.pitch - list.gap

        name: "Content"
        width: list.horizontal ? Math.max(length, list.width) : list.width
        height: list.horizontal ? list.height : Math.max(length, list.height)

        Prototype {
            Node {
                property int line: 0

                name: "行"
                x: list.horizontal ? line * list.pitch : 0
                y: list.horizontal ? 0 : line * list.pitch
                width: list.horizontal ? list.pitch : list.width
                height: list.horizontal ? list.height : list.pitch

                Repeater {
                    model: list.oneLineNum

                    Node {
                        name: "格"
                        components: "ItemRender"
                        x: list.horizontal ? 0 : index * (list.cellBreadth + list.gap)
                        y: list.horizontal ? index * (list.cellBreadth + list.gap) : 0
                        width: list.horizontal ? list.cellLength : list.cellBreadth
                        height: list.horizontal ? list.cellBreadth : list.cellLength

                        Loader { anchors.fill: parent; sourceComponent: list.cell }
                    }
                }
            }
        }
        EmptyNote { visible: content.lines === 0; text: list.emptyText }
    }
}
