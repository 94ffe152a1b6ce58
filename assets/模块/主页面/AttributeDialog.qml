import QtQuick
import "../../kit"

// A lined-up spirit beast's panel values.
Dialog {
    name: "弟子属性面板"
    components: "主页属性面板"
    titleName: "怪物名字"
    closeName: ""

    Actions {
        Picture { name: "怪物图"; size: 200 }
    }
    Actions { Stat { name: "敏捷"; label: "敏捷" } }
    Actions {
        spacing: 12
        Repeater {
            model: [["一级", "基础"], ["二级", "战斗"], ["透击", "透击"], ["三才", "三才"]]
            Tab { name: modelData[0] + "属性按钮"; call: "初始化弟子" + modelData[0] + "属性面板"; label: modelData[1]; width: 199 }
        }
    }
    Well {
        height: 280
        Sheet { name: "一级属性面板"; stats: ["血量", "攻击", "防御", "法力"].map(word => [word, "T面板" + word]) }
        Sheet { name: "二级属性面板"; stats: ["暴击", "防暴", "格挡", "破招", "命中", "闪避"].map(word => [word, "T面板" + word]) }
        Sheet { name: "透击属性面板"; stats: ["攻透", "耐攻透", "防透", "耐防透", "法透", "耐法透"].map(word => [word, "T" + word]) }
        Sheet { name: "三才属性面板"; stats: ["天攻", "天防", "地攻", "地防", "海攻", "海防"].map(word => [word, "T" + word]) }
    }
    Actions { Button { name: "关闭属性按钮"; call: "关闭属性面板"; label: "返回"; plain: true } }
}
