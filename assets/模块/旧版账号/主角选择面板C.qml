import QtQuick
import "../../kit"

// A new player's first step: the protagonist's gender, favoured art and name, then the sect's name.
Popup {
    id: panel
    property var btn选择男女: [male, female]
    property var btn擅长选择: [sword, blade, palm, finger, chance]
    property var inputField_主角名: heroName
    property var inputField_门派名: sectName
    property var 创建门派obj: sectStep
    // 剑法, 刀法, 掌法, 指法 and 身法: the last is found only by chance.
    property var 擅长武功id: ["1001", "1002", "1003", "1004", "1005"]

    // Five of them share the card's width with the gaps between.
    component Choice: Tab {
        width: 156
        Picture { name: "亮"; tag: ""; shown: false; source: "图集/选中/0"; size: 44; x: parent.width - 40; y: -8 }
    }

    title: "初入江湖"

    Caption { text: "性别" }
    Actions {
        spacing: 16
        Choice { id: male; name: "男"; labelName: "男字"; label: "男" }
        Choice { id: female; name: "女"; labelName: "女字"; label: "女" }
    }
    Caption { text: "擅长武功" }
    Actions {
        spacing: 12
        Choice { id: sword; name: "剑法"; labelName: "剑法字"; label: "剑法" }
        Choice { id: blade; name: "刀法"; labelName: "刀法字"; label: "刀法" }
        Choice { id: palm; name: "掌法"; labelName: "掌法字"; label: "掌法" }
        Choice { id: finger; name: "指法"; labelName: "指法字"; label: "指法" }
        Choice { id: chance; name: "随缘"; labelName: "随缘字"; label: "随缘" }
    }
    Input { id: heroName; name: "主角名输入"; hint: "请输入主角名字"; limit: 8 }
    Actions { Button { name: "确定主角"; label: "确定"; call: "点击确定创建主角" } }
    Stack {
        id: sectStep
        name: "创建门派"
        shown: false
        width: parent.width
        spacing: 24
        Divider { width: parent.width }
        Paragraph { text: "开宗立派，为你的门派取一个名字。" }
        Input { id: sectName; name: "门派名输入"; hint: "请输入门派名字"; limit: 8 }
        Actions { Button { name: "确定门派"; label: "开宗立派"; call: "门派名点击确定" } }
    }
}
