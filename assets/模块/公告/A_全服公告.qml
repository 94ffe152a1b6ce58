import QtQuick
import "../../kit"

// The operators' notice to the whole server, as it comes; a long one scrolls.
Popup {
    title: "全服公告"
    cardWidth: 960

    Well {
        width: parent.width
        height: 960
        border { width: 1; color: Theme.hairline }

        ScrollView {
            name: "公告滚动"
            x: 28; y: 24
            width: parent.width - 56
            height: parent.height - 48

            Paragraph { name: "活动文本" }
        }
    }
}
