import QtQuick
import Engine

// A node that the screen finds with panel(name), and puts back as it is here each time the screen is shown.
Node {
    tag: "UI面板"
}
