import QtQuick
import Engine
import "../../kit"

Page {
    title: "灵珠"

    // A page holds the four elements of two colours.
    PagedList {
        source: 4404
        rows: 8
        columns: 2
        row: ListRow {
            height: 306

            Seal { name: "品质图"; x: 28; y: 26 }
            Label { name: "灵珠名字"; x: 200; y: 44; size: Theme.largeText }
            Stat { name: "现有数量"; label: "持有"; x: 200; y: 110 }
            Actions {
                y: 194
                spacing: 24

                Button { name: "操作1"; label: "分解"; quiet: true; width: 200 }
                Panel {
                    name: "合成开关"; width: 200; height: Theme.touch

                    Button { name: "操作0"; label: "合成"; width: parent.width }
                }
            }
        }
    }

    component Decision: Actions {
        id: decision
        property string verb

        Button { name: "取消" + decision.verb + "按钮"; label: "取消"; plain: true }
        Button { name: "确定" + decision.verb + "按钮"; label: decision.verb }
    }
    Later {
        Dialog {
            name: "合成面板"; title: "合成灵珠"; closeName: ""; cardWidth: 800

            Actions {
                Seal { name: "配方图"; details: false }
                Label { text: "→"; height: 150; size: Theme.hugeText; color: Theme.gold }
                Seal { name: "合成图"; details: false }
            }
            Actions {
                Stat { name: "T灵珠配方"; label: "每颗需要" }
                Stat { name: "T配方库存"; label: "持有" }
            }
            Stepper { prefix: "合成" }
            Decision { verb: "合成" }
        }
    }
    Later {
        Dialog {
            name: "分解面板"; title: "分解灵珠"; closeName: ""; cardWidth: 800

            Actions { Seal { name: "分解图"; details: false } }
            Actions {
                Label { name: "T分解灵珠" }
                Label { name: "分解数量总数" }
            }
            Stepper { prefix: "分解" }
            Decision { verb: "分解" }
        }
    }
}
