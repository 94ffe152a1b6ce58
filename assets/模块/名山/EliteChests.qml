import QtQuick
import "../../kit"

// The chests for one, two and three stars.
Plate {
    height: 260

    Actions {
        y: 28
        spacing: 130

        Repeater {
            model: 3

            Column {
                id: chest

                readonly property int stars: index + 1

                spacing: 6

                Pressable { name: "精英宝箱" + chest.stars; width: 156; height: 150 }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter

                    Repeater { model: chest.stars; StarMark { name: `精英宝箱${chest.stars}星${index + 1}`; size: 52 } }
                }
            }
        }
    }
}
