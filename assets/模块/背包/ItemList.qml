import QtQuick
import "../../kit"

// One tab of the bag. The tutorial's arrow points at the first row's button.
PagedList {
    rows: 6
    row: ListRow {
        height: 204

        Seal { name: "道具图品质"; x: 24; y: 27 }
        Label { name: "道具名字"; x: 198; y: 20; width: 380; size: Theme.largeText; color: Theme.brightGold }
        Label { name: "道具数量"; x: 580; y: 28; width: 236; size: Theme.captionText; align: Text.AlignRight }
        Caption { name: "道具描述"; x: 198; y: 78; width: (use.shown ? 816 : 980) - x; height: 112; wrap: true }
        Panel {
            id: use
            name: "使用按钮开关"
            x: 836; y: 62

            Button { name: "使用道具"; label: "使用"; width: 150 }
        }
    }
}
