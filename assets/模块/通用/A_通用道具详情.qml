import QtQuick
import "../../kit"

Popup {
    title: "道具详情"
    cardWidth: 840

    DetailHeader { sealName: "道具图标"; titleName: "道具名字" }
    Paragraph { name: "描述" }
}
