import QtQuick
import "../../kit"

// A page of a screen that lies over the screen's first one.
Page {
    tag: "UI面板"
    shown: false
    overlay: true
}
