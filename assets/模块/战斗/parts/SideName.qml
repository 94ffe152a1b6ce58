import QtQuick
import "../../../kit"

// A side's name and momentum. Most battles give no names, and `unnamed` stands in.
Row {
    id: side
    property string prefix
    property string unnamed

    spacing: Theme.gap

    Label { visible: !given.text; text: side.unnamed; size: Theme.largeText }
    Label { id: given; name: side.prefix + "名字"; size: Theme.largeText }
    Label { name: side.prefix + "气势"; height: given.height; size: Theme.captionText; color: Theme.brightGold }
}
