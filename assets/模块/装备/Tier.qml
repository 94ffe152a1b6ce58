import QtQuick
import Engine
import "../../kit"

Well {
    property alias tierName: tier.name
    property alias pictureName: picture.name
    property alias valueName: value.name
    property alias tint: value.color

    y: 370; width: 370; height: 180

    Label { id: tier; y: 20; width: parent.width; centred: true; size: Theme.titleText; color: Theme.brightGold }
    Actions {
        y: 100
        spacing: 12

        Picture { id: picture; size: 52 }
        Label { id: value; height: 52; size: Theme.largeText }
    }
}
