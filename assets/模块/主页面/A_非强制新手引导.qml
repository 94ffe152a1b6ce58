import QtQuick
import "../../kit"
import "../引导"

// A hint. The screen beneath stays pressable.
Group {
    stage: true
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    // Without a veil her plate would pass for one of the screen's own.
    Rectangle { anchors.fill: parent; color: Theme.dim; opacity: 0.55 }
    Steward {
        name: "对话面板"
        lineName: "对话"
        height: 260

        CloseButton { name: "关闭按钮"; x: parent.width - width + 10; y: -height / 2 - 6 }
    }
    Pointer { name: "箭头1" }
    Pointer { name: "箭头2" }
}
