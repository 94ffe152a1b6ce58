import QtQuick
import Engine
import "../../kit"

// The naming dialog, and the two pages that can follow the choice of a first companion.
Group {
    id: pages
    // A newcomer has to name the sect.
    property bool closable: false
    stage: true
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Dialog {
        name: "起名页面"
        shown: true
        titleName: "T标题"
        closeName: pages.closable ? "关闭按钮" : ""

        Actions { Icon { size: 160; icon: "pagoda"; tint: Theme.brightGold } }
        Paragraph { centred: true; text: "开宗立派，先正其名。\n愿这个名号，有朝一日响彻澜墟。" }
        // 85 of these characters fill the request's length byte.
        Input { name: "Inp_门派名字"; hint: "请输入宗门名号（仅限汉字）"; allowed: "\u4e00-\u9fa5"; limit: 85 }
        Actions { Button { name: "确认起名按钮"; label: "就叫这个"; width: 340 } }
    }
    Later {
        Dialog {
            name: "初始弟子选择页面"
            title: "选择同行的灵兽"

            Actions {
                Repeater {
                    model: ["螭龙", "旋龟", "貔貅"]
                    Column {
                        spacing: Theme.gap
                        Picture { size: 220; source: "pic/怪物/怪物_抠图/紫色怪/" + modelData }
                        Button { name: "选择" + (index + 1) + "按钮"; argument: index + 1; label: modelData }
                    }
                }
            }
        }
    }

    Later {
        Dialog {
            name: "引导开关页面"
            title: "新手引导"
            closeName: ""

            Paragraph { centred: true; text: "初到澜墟，可要管家带你走上一程？" }
            Actions {
                Button { name: "关闭新手引导按钮"; label: "我自己闯"; quiet: true }
                Button { name: "开启新手引导按钮"; label: "有劳带路" }
            }
        }
    }

}
