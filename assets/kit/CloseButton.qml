import QtQuick

import Engine
// The round cross of pages and dialogs. Several dialogs of one screen may each have a "关闭小", so that one is
// bound here and not by its name.
Pressable {
    name: "关闭按钮"
    tag: name === "关闭小" ? "" : "UI按钮"
    call: name === "关闭小" ? "点击按钮" : ""

    Box {
        anchors { fill: parent; margins: 8 }
        radius: width / 2
        color: Theme.ink
        border { width: Theme.edge; color: Theme.gold }
    }
    Box { anchors.centerIn: parent; width: 38; height: 5; radius: 2; rotation: 45; color: Theme.paper; antialiasing: true }
    Box { anchors.centerIn: parent; width: 38; height: 5; radius: 2; rotation: -45; color: Theme.paper; antialiasing: true }
}
