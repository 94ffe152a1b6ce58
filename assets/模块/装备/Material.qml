import QtQuick
import "../../kit"

Well {
    id: material
    property int number
    property int worth

    width: 304; height: 580

    Seal { name: "材料" + material.number + "图"; x: 77; y: 26 }
    Label { name: "材料" + material.number + "名字"; y: 188; width: parent.width; centred: true }
    Caption { y: 240; width: parent.width; centred: true; text: "精炼值 +" + material.worth }
    Stat { name: "材料" + material.number + "num"; label: "剩余"; color: Theme.good; x: (parent.width - width) / 2; y: 290 }
    Button {
        readonly property int 事件: material.number

        name: "点击" + (material.number - 1); label: "投入1个"; quiet: true; x: 32; y: 360; width: 240
        call: "投入材料"; argument: material.number; components: "精练填充Point"
    }
    Button {
        name: "投入10个" + (material.number - 1); label: "投入10个"; quiet: true; x: 32; y: 466; width: 240
        call: "投入十个材料"; argument: material.number
    }
}
