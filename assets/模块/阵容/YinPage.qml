import QtQuick
import "../../kit"

SubPage {
    name: "阴七星面板"
    title: "阴七星"
    closeName: "退出阴七星"
    time: "night"

    YinDipper {}
    Card {
        Heading { text: "月隐星沉" }
        Paragraph { text: "阴七星与阳七星相对，是宗门的第二座助力阵。此处可查看各星位的开启与驻守情况。"; color: Theme.muted }
    }
}
