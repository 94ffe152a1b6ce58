import QtQuick
import "../../kit"

SubPage {
    name: "阴七星面板"
    title: "阴七星"
    closeName: "退出阴七星"
    time: "night"

    Dipper {
        id: sky
        Icon { x: 690; y: 690; size: 260; icon: "moon"; tint: Theme.hairline }
        star: Well {
            x: sky.points[index].x - 80; y: sky.points[index].y - 80
            width: 160; height: width
            radius: width / 2
            border { width: Theme.edge; color: Theme.azure }
            Label { name: "T阴七星名字" + index; anchors { fill: parent; margins: 12 } centred: true; size: Theme.captionText }
            Icon { name: "阴七星锁" + index; tag: "UI面板"; anchors.centerIn: parent; size: 72; icon: "padlock"; tint: Theme.muted }
        }
    }
    Card {
        Heading { text: "月隐星沉" }
        Paragraph { text: "阴七星与阳七星相对，是宗门的第二座助力阵。此处可查看各星位的开启与驻守情况。"; color: Theme.muted }
    }
}
