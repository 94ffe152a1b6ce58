import QtQuick
import Engine
import "../../kit"

// The first-visit hint points at 开启血战按钮: its centre stays at (0, -33).
Page {
    title: "幽冥外滩"
    titleName: "T血战标题"
    time: "night"
    header: Button { name: "血战规则按钮"; label: "规则"; width: 160; quiet: true }

    Gate {
        Medallion { name: "查看排行榜按钮"; label: "排行榜"; icon: "podium-winner"; size: 132 }
        Medallion { name: "查看奖励按钮"; label: "排名奖励"; icon: "present"; size: 132 }
        Medallion { name: "兑换按钮"; label: "兑换"; icon: "trade"; size: 132 }
        Medallion { name: "打开面板_增加次数页面"; label: "增加次数"; icon: "hourglass"; size: 132 }
    }
    Later {
        width: parent.width
        Climb {
            width: parent.width
            Label { name: "T距离结算奖励关数"; width: parent.width; centred: true; color: Theme.brightGold }
            Stack { name: "活动开启"; Label { width: parent.width; centred: true; color: Theme.good; text: "双倍活动进行中" } }
        }
    }

    Later {
        Dialog {
            name: "难度选择"; title: "选择今日难度"; closeName: "关闭难度选择按钮"
            Paragraph { text: "难度一经选定，今日不再更改。难度贰的对手更强，奖励也更丰厚。" }
            Actions {
                Button { name: "选择难度"; label: "难度壹 · 地榜"; quiet: true }
                Button { name: "选择难度2"; label: "难度贰 · 天榜" }
            }
        }
    }
    Later {
        Dialog {
            name: "增加次数页面"; title: "增加次数"; closeName: "关闭增加次数按钮"
            Label { width: parent.width; centred: true; text: "看一段广告，今日便可多守卫一次。" }
            Actions { Button { name: "看广告按钮"; label: "观看广告" } }
        }
    }
    Later {
        Dialog {
            name: "排行榜页面"; title: "昨日排行"; closeName: "关闭排行榜按钮"; cardWidth: 1020
            Actions {
                spacing: 80
                Stat { label: "我的闯关"; name: "T我的闯关" }
                Stat { label: "我的排名"; name: "T我的排名"; color: Theme.brightGold }
            }
            PagedList {
                source: 4420
                emptyText: "昨日无人上榜"
                row: ListRow {
                    height: 190
                    Label { name: "排名"; x: 12; y: 66; width: 84; centred: true; size: Theme.titleText; color: Theme.brightGold }
                    Seal { name: "品质图"; x: 100; y: 28; size: 134; details: false }
                    Label { name: "门派名字"; x: 256; y: 22; width: 400 }
                    Label { name: "称号"; x: 256; y: 74; size: Theme.captionText }
                    Caption { name: "T难度"; x: 660; y: 26 }
                    Caption { name: "T最高闯关数"; x: 256; y: 126 }
                    Caption { name: "T最高得星"; x: 510; y: 126 }
                    Button { name: "操作0"; label: "阵容"; quiet: true; x: 750; y: 50; width: 160 }
                }
            }
        }
    }
    Later { Exchange {} }
    ClimbDialogs {
        skipLabel: "直接跳过"
        rules: "一、每日可守卫数次，每次从第1关起步，战败或撤退即告结束。\n\n二、每关可在血战、力战、战三队对手中任选其一。获胜最多得3星，再分别乘以3、2、1倍。\n\n三、每过3关，可用剩余得星加强一项属性，本轮有效。\n\n四、每过5关结算一次奖励；击败标有额外奖励的对手另有所得。\n\n五、昨日闯过50关以上，今日可跳过已闯的关卡。\n\n六、每日前20名的奖励于次日以传书送达。"
    }
    Later {
        Dialog {
            name: "血战通关页面"; title: "登顶"; closeName: ""
            Actions { Icon { size: 300; icon: "pagoda"; tint: Theme.brightGold } }
            Label { width: parent.width; centred: true; text: "幽冥外滩已被你尽数踏平！" }
            Actions { Stat { label: "累计得星"; name: "T通关得星"; color: Theme.brightGold } }
            Actions { Button { name: "确认血战通关按钮"; label: "确定" } }
        }
    }
}
