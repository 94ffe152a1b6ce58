import QtQuick
import Engine
import "../../kit"
import "../血战"

HubPage {
    title: "锁妖塔"
    titleName: "T血战标题"
    time: "dusk"
    header: Button { name: "血战规则按钮"; label: "规则"; width: 160; quiet: true }

    Gate {
        pictureHeight: 480
        Medallion { name: "查看排行榜按钮"; label: "排行榜"; icon: "podium-winner" }
        Medallion { name: "查看奖励按钮"; label: "排名奖励"; icon: "present" }
        Medallion { name: "成就按钮"; label: "成就"; icon: "laurels" }
        Medallion { name: "锁妖塔商店"; label: "积分商店"; icon: "trade" }
        Medallion {
            name: "查看参赛服务器"; label: "参赛区服"; icon: "world"
            Card {
                name: "参赛服务器面板"; shown: false; x: -400; y: -height - 16; width: 560
                Paragraph { text: "同一区组的各区同场竞技，榜上名字之后注有所在的区。" }
            }
        }
    }
    Later { width: parent.width; Climb { width: parent.width; faces: false } }

    Later {
        Dialog {
            name: "增加次数页面"; title: "增加次数"; closeName: "关闭增加次数按钮"
            Label { width: parent.width; centred: true; text: "今日次数已用完，要再增加一次吗？" }
            Actions { Button { name: "增加次数按钮"; label: "增加一次" } }
        }
    }
    Later {
        Dialog {
            name: "排行榜页面"; title: "排行榜"; closeName: "关闭排行榜按钮"; cardWidth: 1000
            Actions {
                Tab { name: "查看地榜按钮"; label: "地榜" }
                Tab { name: "查看天榜按钮"; label: "天榜" }
                Tab { name: "查看全服榜按钮"; label: "全服榜" }
            }
            Repeater {
                model: ["地榜", "天榜", "全服榜"]
                Panel {
                    name: modelData + "页面"; width: parent?.width ?? 0; height: 1080
                    ScrollView { id: rows; name: modelData + "父物体"; height: parent.height }
                    EmptyNote { visible: rows.contentLength < 1; text: "尚无人上榜" }
                }
            }
            Prototype {
                Plate {
                    name: "名次模板"; tag: "UI不检查"; shown: false; height: 164
                    Label { name: "排名"; x: 12; y: 54; width: 84; centred: true; size: Theme.titleText; color: Theme.brightGold }
                    Avatar { x: 104; y: 20; size: 124 }
                    Label { name: "门派名字"; x: 256; y: 28; width: 400 }
                    Caption { name: "区"; x: 680; y: 32 }
                    Caption { name: "难度"; x: 810; y: 32 }
                    Caption { name: "最高闯关数"; x: 256; y: 96 }
                    Caption { name: "最高得星"; x: 540; y: 96 }
                }
            }
        }
    }
    Later {
        Dialog {
            name: "成就页面"; title: "成就"; closeName: "关闭成就按钮"
            PagedList {
                name: "成就奖励列表"
                source: 4412
                rows: 6
                row: ListRow {
                    height: 150
                    Label { name: "T目标"; x: 32; y: 26 }
                    Label { name: "T奖励内容"; x: 32; y: 84; size: Theme.captionText }
                    Button { name: "操作0"; labelName: "T领取文字"; quiet: true; x: 620; y: 31; width: 186 }
                    Panel { name: "领取开关"; x: 490; y: 54; Badge { text: "已达成"; textColor: Theme.good } }
                }
            }
        }
    }
    Later { TowerShop {} }
    ClimbDialogs {
        skipLabel: "看广告跳过"
        rules: "一、每层可在三队对手中任选其一。获胜最多得3星，再分别乘以3、2、1倍。\n\n二、每突破3层，可用剩余得星加强一项属性，本轮有效。\n\n三、曾突破50层以上，可观看广告跳过已突破的层数。\n\n四、突破指定层数可领取成就，所得锁妖塔积分可在商店兑换物品。"
    }
}
