import QtQuick
import "../../kit"

// The yin seven stars, each with a name or a lock. They can be pressed if `starCall` names an operation.
Dipper {
    id: sky

    property string starCall

    Icon { x: 690; y: 690; size: 260; icon: "moon"; tint: Theme.hairline }
    star: Pressable {
        name: "阴七星位" + index
        tag: pressable ? "UI按钮" : ""
        pressable: sky.starCall !== ""
        call: sky.starCall; argument: index
        x: sky.points[index].x - 80; y: sky.points[index].y - 80
        width: 160; height: width
        Well { anchors.fill: parent; radius: width / 2; border { width: Theme.edge; color: Theme.azure } }
        Label { name: "T阴七星名字" + index; anchors { fill: parent; margins: 12 } centred: true; size: Theme.captionText }
        Icon { name: "阴七星锁" + index; tag: "UI面板"; anchors.centerIn: parent; size: 72; icon: "padlock"; tint: Theme.muted }
    }
}
