import QtQuick
import Engine
import "../../kit"

Tab {
    width: 200

    Panel {
        name: "本路标记"
        tag: ""
        shown: false
        x: parent.width - width + 6
        y: -14
        width: mark.width
        height: mark.height

        Badge { id: mark; text: "本路"; color: Theme.cinnabar; edged: false; size: 22 }
    }
}
