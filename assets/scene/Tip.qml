import QtQuick
import Engine
import "../kit"

// The older screens' tip. It stands below the toast, so that both can be read at once.
Group {
    anchors.fill: parent

    Group {
        name: "获得UIOBJ"
        shown: false
        anchors { centerIn: parent; verticalCenterOffset: 60 }
        width: 760
        height: words.height + 48

        Box { anchors.fill: parent; radius: Theme.radius; color: Theme.ink; border { width: Theme.edge; color: Theme.gold } }
        Paragraph { id: words; name: "Text"; anchors.centerIn: parent; width: parent.width - 72; size: Theme.largeText; centred: true }
    }
}
