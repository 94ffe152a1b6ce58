import QtQuick
import "../../kit"

// What the yang seven stars add to every beast that fights.
Card {
    Heading { text: "全阵加成" }
    Row {
        Stat { name: "阳血"; label: "血量"; width: 238; color: Theme.good }
        Stat { name: "阳攻"; label: "攻击"; width: 238; color: Theme.good }
        Stat { name: "阳防"; label: "防御"; width: 238; color: Theme.good }
        Stat { name: "阳内"; label: "法力"; width: 238; color: Theme.good }
    }
}
