import QtQuick
import "../../kit"

// The account and password form, for logging in and for registering.
Card {
    id: form
    property alias title: heading.text
    property alias accountName: account.name
    property alias passwordName: password.name
    property alias backName: back.name
    property alias submitName: submit.name
    property alias submitLabel: submit.label

    shown: false
    spacing: 28

    Heading { id: heading; size: Theme.titleText }
    Input { id: account; hint: "手机号"; allowed: "0-9"; limit: 24 }
    Input { id: password; hint: "密码"; masked: true; limit: 64 }
    Actions {
        Button { id: back; label: "返回"; plain: true; width: 300 }
        Button { id: submit; width: 300 }
    }
}
