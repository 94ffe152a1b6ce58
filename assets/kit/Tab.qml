import QtQuick

// One of a row of tabs. The screen marks the current one with setLook("selected", …), or sets a picture.
Button {
    property bool selected: false

    plain: !selected
    narrowest: 180
    margin: 56
}
