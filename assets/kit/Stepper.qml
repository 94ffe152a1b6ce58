import QtQuick

// A count between the buttons `prefix` + "jianB", "jiaB" and "jia10B". Further buttons follow these.
Actions {
    id: stepper
    property string prefix
    property string countName: prefix + "数量"
    property bool byTens: true

    spacing: 16

    Button { name: stepper.prefix + "jianB"; label: "－"; quiet: true; width: 110 }
    Well {
        width: 200
        height: Theme.touch

        Label { name: stepper.countName; anchors.centerIn: parent; size: Theme.titleText; color: Theme.brightGold }
    }
    Button { name: stepper.prefix + "jiaB"; label: "＋"; quiet: true; width: 110 }
    Button { name: stepper.prefix + "jia10B"; shown: stepper.byTens; label: "+10"; quiet: true; width: 130 }
}
