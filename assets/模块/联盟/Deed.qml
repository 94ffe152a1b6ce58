import QtQuick
import "../../kit"

Panel {
    id: deed

    x: 606; y: 41

    Button { name: deed.name + "按钮"; label: deed.name; width: 144 }
}
