import QtQuick
import Engine
import "../../kit"

// The list of pending events, and the page of each kind.
Item {
    Prototype { EventRow { name: "乞丐预制体"; emblem: "乞丐"; title: "路遇乞丐"; words: "路旁的老者似乎有求于你" } }
    Prototype { EventRow { name: "游商预制体"; emblem: "游商"; title: "神秘商店"; words: "云游的货郎放下了担子" } }
    Prototype { EventRow { name: "驯兽师预制体"; emblem: "高手"; title: "挑战高手"; words: "一位驯兽师拦路求战" } }
    Prototype { EventRow { name: "大宝预制体"; emblem: "大宝"; title: "澜墟宝藏"; words: "藏宝图所指之处宝光隐现" } }

    Later {
        Dialog {
            name: "事件列表面板"
            title: "特殊事件"
            closeName: "事件关闭按钮"

            ScrollView { name: "列表背景"; height: Math.max(150, Math.min(contentLength, 920)) }
        }
    }
    Later {
        Encounter {
            name: "路遇乞丐"
            title: "路遇乞丐"
            closeName: "关闭路遇乞丐事件"
            emblem: "乞丐"
            words: "“好心的训练师，匀老朽一些吧，\n老朽必有回报。”"

            Actions {
                Seal { name: "乞丐物品图"; details: false }
                Column {
                    spacing: 6

                    Label { name: "T乞丐物品名字"; size: Theme.largeText; color: Theme.brightGold }
                    Stat { label: "需要"; name: "T乞丐需求数量" }
                    Stat { label: "持有"; name: "T乞丐持有数量" }
                }
            }
            Actions { Button { name: "乞丐赠与按钮"; label: "赠与"; width: 360 } }
        }
    }
    Later {
        Encounter {
            name: "神秘商店"
            title: "神秘商店"
            closeName: "关闭神秘商店事件"
            emblem: "游商"
            words: "“担子里只剩这三份，客官莫要错过。”"

            Cells {
                name: "神秘商店父物体"

                Repeater { model: 3; Offer { name: "商品" + index; buttonName: "购买神秘商品" + index; priced: true } }
            }
            Caption { width: parent.width; centred: true; text: "优先消耗蓝灵石，不足时以紫灵石补足" }
        }
    }
    Later {
        Encounter {
            name: "挑战高手"
            title: "挑战高手"
            closeName: "关闭挑战高手事件"
            emblem: "高手"
            words: "“久闻阁下驯兽有方，可敢与我切磋一场？”\n应战即可完成一次特殊战斗。"

            Actions { Button { name: "挑战高手按钮"; label: "应战"; width: 360 } }
        }
    }
    Later {
        Encounter {
            name: "大宝"
            title: "澜墟宝藏"
            emblem: "大宝"
            words: "循着藏宝图一路寻来，\n尘封千年的宝藏就在眼前。"

            Actions { Button { name: "开启大宝按钮"; label: "开启宝藏"; width: 360 } }
        }
    }
}
