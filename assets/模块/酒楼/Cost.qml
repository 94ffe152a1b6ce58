import QtQuick
import "../../kit"

// So many capture tokens.
Chip {
    property int token: 30

    source: "pic/道具图/" + token
    width: 180
    height: 56
}
