import QtQuick
import Engine
import "../../kit"

// The notice strip: one text after another runs from right to left across the top of the screen.
Page {
    title: "走马灯"
    closeName: "BTN_返回"

    Card {
        name: "走马灯条"
        width: parent.width
        Item {
            width: parent.width
            height: 72
            clip: true
            // The strip moves; the text rides on it.
            Group {
                name: "走马灯背景"
                width: 400; height: 72
                Label { name: "走马灯内容"; text: ""; color: Theme.brightGold; anchors.verticalCenter: parent.verticalCenter; x: 24 }
            }
        }
    }
    Card {
        width: parent.width
        Paragraph { text: "江湖消息在此轮番播报，播完一轮便从头再播。" }
    }
}
