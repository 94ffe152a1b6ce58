import QtQuick
import "../../kit"

// The water pavilion: manual pages offered for its tokens.
Page {
    id: page
    title: "水阁"
    closeName: "BTN_返回"

    Card {
        width: parent.width

        Paragraph { text: "水阁藏有各派秘诀残页，持水阁令可来兑换。" }
    }
    OlderList {
        name: "VSCR_水阁兑换列表"
        width: parent.width
        height: page.bodyHeight - 200
        oneLineNum: 3
        cellLength: 260
        dataId: "水阁兑换列表"
        emptyText: "水阁眼下没有可兑换的残页"
        cell: Component {
            Plate {
                anchors.fill: parent
                Label { name: "name0"; tag: ""; anchors.centerIn: parent }
                Label { name: "id"; tag: ""; visible: false }
            }
        }
    }
}
