import QtQuick
import "../../kit"

// Whom a console screen speaks of, and which server it asks.
Column {
    width: parent.width
    spacing: Theme.gap

    Row {
        spacing: Theme.gap
        Column {
            spacing: 8
            Caption { text: "账号" }
            Input { name: "Inp_账号"; width: 580; hint: "玩家账号"; allowed: "0-9"; limit: 15 }
        }
        Column {
            spacing: 8
            Caption { text: "区服" }
            Input { name: "Inp_区服"; width: 352; hint: "区服号"; allowed: "0-9"; limit: 4 }
        }
    }
    Caption { text: "服务器" }
}
