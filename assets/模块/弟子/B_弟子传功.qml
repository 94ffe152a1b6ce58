import QtQuick
import Engine
import "../../kit"

Page {
    title: "灵兽还原"

    Showcase {
        name: "初始页面"
        note: "时光倒流，返璞归真"
        Label { name: "弟子等级" }
        Stat { name: "突破数"; label: "进化" }
    }
    Card {
        Heading { text: "还原须知" }
        Paragraph { text: "一、灵兽回到1级，培养、进化、根骨、经脉等全部清空。\n二、养成时投入的资源将会返还，可先预览。\n三、上阵中的灵兽和1级灵兽不可还原。\n四、每次还原消耗1株资源返还草。"; size: Theme.captionText }
        Divider { width: parent.width }
        Actions { Stat { name: "返还草数量"; label: "持有资源返还草"; color: Theme.brightGold } }
    }
    footer: Actions {
        height: 220
        Button { name: "还原预览"; label: "还原预览"; width: 320; quiet: true }
        Button { name: "还原"; label: "还原"; width: 320 }
    }

    Later {
        Dialog {
            name: "还原预览详情页面"
            title: "还原预览"
            closeName: "关闭预览"

            Actions {
                spacing: 8
                Label { name: "传功弟子贡献" }
                Label { name: "传功弟子贡献经验"; color: Theme.brightGold }
            }
            Grid {
                columns: 2
                spacing: 12
                Repeater {
                    // The record's field, and the player's word where it differs.
                    model: [["高人指点经验", "指点经验"], ["升级卷_10级", "10级升级卷"], ["升级卷_11级", "11级升级卷"], ["获得魂魄", "灵兽魂魄"],
                        ["魂魄精华", "万能魂魄"], ["修为精华", "根骨精华"], ["舍利子"], ["获得培养丹", "培养丹"], ["获得功力点", "功力"],
                        ["武学心得"], ["闭关卷轴"], ["丹药", "果实"], ["喝茶潜力"], ["扬善令", "蝶谷仙草"], ["惩恶令"], ["熟练度"], ["行侠令"],
                        ["根骨石"], ["返茶丹"], ["声望贴", "灵气"], ["银两", "碧玉"], ["阅历"], ["易筋断骨丸"], ["血召旗"], ["阴阳续脉丹"],
                        ["闭关卷轴碎片"], ["闭关心得"], ["经脉进阶石"], ["觉醒令"], ["闭关手记"], ["五行修为"], ["威望令"], ["传记令"],
                        ["阵法心得"], ["淬阵精华"], ["获得阅历", "额外阅历"], ["获得参悟经验", "参悟经验"]]
                    Well {
                        visible: amount.text !== "0"
                        width: 410
                        height: 68
                        Stat { id: amount; name: modelData[0]; label: modelData[1] ?? modelData[0]; color: Theme.brightGold; x: 24; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
            }
            Caption { width: parent.width; centred: true; text: "还原后，以上资源与用过的灵珠都将返还" }
        }
    }
    Later {
        Dialog {
            name: "传功确认提示"
            title: "确认还原"
            closeName: ""

            Paragraph { centred: true; text: "灵兽将回到1级，且无法撤销。\n确定消耗1株资源返还草进行还原吗？" }
            Actions {
                Button { name: "关闭传功提示按钮"; label: "取消"; plain: true }
                Button { name: "确认传功按钮"; label: "确定" }
            }
        }
    }
}
