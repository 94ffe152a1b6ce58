import QtQuick

// A whole screen in the shape of a dialog.
Dialog {
    overlay: false
    closeName: "关闭按钮"
}
