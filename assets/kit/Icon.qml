import QtQuick

// An icon of the set, by its name.
Picture {
    property string icon

    size: 64
    source: icon ? "icon/" + icon : ""
}
