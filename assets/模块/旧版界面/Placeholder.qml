import QtQuick
import "../../kit"

// A page of the older row that is not open yet: its name, a picture, a word on what it will hold, and a way back.
Page {
    id: page
    property string icon
    property string blurb

    closeName: "BTN_返回"

    Card {
        width: parent.width

        Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 200; icon: page.icon; tint: Theme.gold }
        Paragraph { text: page.blurb; centred: true }
        Caption { anchors.horizontalCenter: parent.horizontalCenter; text: "此处尚未开放，敬请期待" }
    }
}
