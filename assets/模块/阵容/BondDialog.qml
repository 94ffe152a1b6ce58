import QtQuick
import "../../kit"

// What each of a beast's bonds asks for and gives.
Dialog {
    name: "缘分详情"
    titleName: "缘分标题"
    closeName: "关闭缘分详情"

    Repeater {
        model: 7
        Paragraph { name: "缘分描述" + (index + 1); visible: text; size: Theme.captionText + 2 }
    }
    Actions { Button { name: "查看缘分说明按钮"; label: "羁绊说明"; quiet: true } }

    Dialog {
        name: "缘分说明详情"
        title: "羁绊说明"
        closeName: "关闭缘分说明详情按钮"
        HelpText { text: "每只灵兽都有自己的羁绊，激活后可按比例提升它的属性。\n\n装备羁绊：为它穿上指定的装备。\n仙法羁绊：让它修习指定的仙法。\n伙伴羁绊：与指定的灵兽一同上阵。\n\n已激活的羁绊会亮起；条件不再满足时，加成随之消失。" }
    }
}
