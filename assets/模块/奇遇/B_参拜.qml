import QtQuick
import Engine
import "../../kit"

HubPage {
    id: page
    title: "神树祈雨"
    header: Button { name: "打开面板_奖励详情"; label: "奖励详情"; quiet: true }

    // The altar stands on the card.
    Item {
        width: parent.width
        height: page.bodyHeight

        Picture { y: Theme.margin; width: parent.width; height: parent.height; source: "pic/参拜/神树" }
    }
    footer: Card {
        Paragraph { align: Text.AlignHCenter; text: "每日祈雨一次，甘霖三降，神树结果。" }
        Item {
            width: parent.width
            height: 190

            Bar { id: bar; name: "进度条"; y: 160; width: 880; height: 26; color: Theme.azure }
            Repeater {
                model: [["细雨", 0.26], ["甘霖", 0.58], ["结果", 1]]
                Column {
                    x: bar.width * modelData[1] - width / 2
                    opacity: bar.fill > modelData[1] - 0.01 ? 1 : 0.55

                    Picture { size: 112; source: "pic/参拜/" + modelData[0] }
                    Label { width: 112; centred: true; size: Theme.captionText; text: modelData[0] }
                }
            }
        }
        Actions {
            Button { name: "果实按钮"; label: "神树果实"; quiet: true; width: 300; height: 100 }
            Button { name: "参拜按钮"; label: "祈雨"; size: Theme.largeText; width: 400; height: 100 }
        }
    }

    FruitDialogs {}
    Later {
        Dialog {
            name: "奖励详情"
            title: "祈雨奖励"
            closeName: "关闭奖励详情按钮"

            HelpText {
                text: "每日可祈雨一次，三次为一轮，奖励逐次丰厚。\n\n细雨：获得碧玉。\n甘霖：获得碧玉与蓝灵石。\n"
                    + "结果：获得碧玉、蓝灵石与一枚神树果实。\n\n灵兽服用神树果实，可永久提升一项属性。"
            }
        }
    }
}
