import QtQuick

// A medallion that opens the module that it is named after, with a red dot and a note of the level that unlocks it.
Medallion {
    id: button

    tag: "UI大功能按钮"

    RedDot { x: (button.width + button.size) / 2 - width; y: 0 }
    Label { name: "开放等级"; tag: ""; width: button.width; height: button.size; centred: true; bold: true; rimmed: true; color: Theme.brightGold }
}
