import QtQuick
import "../../kit"

// The points of a week or a month, and its five chests. A tap claims one.
Group {
    id: period
    property alias title: title.text
    property alias pointsName: points.name
    property string claim
    property var goals

    width: parent.width
    height: 130

    Label { id: title; x: Theme.padding; y: 18; color: Theme.brightGold }
    Label { id: points; x: Theme.padding; y: 68; width: 260; size: Theme.captionText }
    Row {
        x: 320
        spacing: 44
        Repeater {
            model: period.goals
            Milestone { name: "宝箱" + index; tag: ""; size: 96; grade: index + 1; goal: modelData; call: period.claim; argument: index }
        }
    }
}
