import QtQuick
import Engine
import "../../kit"

// Recasting an item of the first generation: the furnace is not lit yet.
Page {
    title: "重铸"
    closeName: "BTN_返回"

    Card {
        width: parent.width

        Actions { Icon { size: 200; icon: "sword-smithing"; tint: Theme.gold } }
        Heading { anchors.horizontalCenter: parent.horizontalCenter; text: "重铸炉尚未开炉" }
        Paragraph {
            width: parent.width
            text: "重铸以炼形铁、锻意钢、淬精金重塑装备筋骨。炉火尚在温养，待开炉之日再来。"
        }
        Actions { Button { name: "BTN_返回"; label: "返回"; plain: true; width: 240 } }
    }
}
