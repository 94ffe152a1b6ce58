import QtQuick
import "../../kit"

// A tab for each mountain. The screen lists those within reach, and dims all but the chosen one.
ScrollView {
    name: "Scroll View"
    horizontal: true
    height: Theme.touch

    Panel {
        name: "大标题content"
        holder: row
        width: row.width
        height: Theme.touch

        Row {
            id: row
            spacing: 12

            Repeater {
                model: 65

                Tab { name: "山" + index; tag: ""; shown: false; labelName: "山名"; width: 210; quiet: true; selected: tint.hsvValue > 0.9 }
            }
        }
    }
}
