import QtQuick
import "../../kit"

// The foot of the ordinary difficulty.
Actions {
    Button { name: "增加次数按钮"; label: "看广告加次数"; width: 290; height: 108; quiet: true }
    Button { name: "10Challenge"; label: "十连挑战"; width: 290; height: 108; quiet: true }
    Button { name: "Challenge"; label: "挑战"; width: 340; height: 108; size: Theme.titleText }
}
