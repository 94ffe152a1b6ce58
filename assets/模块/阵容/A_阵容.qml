import QtQuick
import Engine
import "../../kit"

// The tutorial's arrows point at fixed places: the six slots, the weapon, the accessory and the choosers' buttons.
Page {
    id: page

    // The slot shown in the detail.
    property int current: -1

    title: "阵容"
    header: Item {
        width: 240; height: Theme.touch
        Button { name: "真气按钮"; label: "查看真气"; quiet: true; width: 240 }
        Button { id: backToGear; name: "装备武功按钮"; label: "查看装备"; quiet: true; width: 240; shown: false }
    }

    Plate {
        height: 660
        BeastStand { x: 24; y: 22; vacant: page.current < 0 }
        Well {
            x: 540; y: 22; width: 444; height: 524
            GearPlaces { visible: !backToGear.shown }
            QiPlaces { visible: backToGear.shown }
        }
        Actions {
            y: 558
            spacing: 24
            Button { name: "天性按钮"; label: "突破"; quiet: true }
            Button { name: "经脉按钮"; label: "经脉"; quiet: true }
            Button { name: "换人按钮"; label: "更换" }
            Button { name: "下阵按钮"; label: "下阵"; plain: true }
        }
    }
    Plate {
        height: 364
        PanelValues { x: 36; y: 20 }
        Divider { x: 24; y: 204; width: parent.width - 48 }
        BondNames { x: 24; y: 222; count: 6; width: 760 }
        Button { name: "缘分详情"; label: "羁绊"; quiet: true; x: 804; y: 238; width: 180 }
    }
    Plate {
        height: 354
        Repeater {
            model: ["前\n排", "后\n排"]
            Caption { x: 40; y: 58 + 155 * index; width: 40; wrap: true; text: modelData }
        }
        Repeater {
            model: 6
            Place {
                x: [179, 327, 477][index % 3] - width / 2
                y: (index < 3 ? 98 : 253) - height / 2
                size: 132
                round: true
                marked: page.current === index
                emptyName: "上阵按钮" + index; emptyCall: "上阵方法"; hint: "上阵"
                sealName: "阵容品质图" + index; sealCall: "查看弟子详情"
                argument: index
            }
        }
        Row {
            x: 586; y: 96
            spacing: 22
            Medallion { name: "布阵"; label: "布阵"; icon: "card-exchange"; size: 118; face: Theme.jade }
            Medallion { name: "阳七星tab"; label: "阳七星"; icon: "sun"; size: 118; face: Theme.cinnabar }
            Medallion { name: "阴七星tab"; label: "阴七星"; icon: "moon"; size: 118; face: Theme.azure }
        }
    }

    SlotPanels {}
    YangPages {}
    Later { DiscipleChooser {} }
    Later { ArrangementPage {} }
    Later { YinPage {} }
    Later { MeridianPage {} }
}
