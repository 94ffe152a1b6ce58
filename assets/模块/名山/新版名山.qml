import QtQuick
import Engine
import "../../kit"

Page {
    title: "云境"
    time: "dusk"

    MountainTabs {}
    Stack {
        name: "九宫格面板"

        Card {
            spacing: 10

            Actions { Stat { label: "藏宝者现身进度"; name: "T藏宝者现身进度"; size: Theme.largeText; color: Theme.brightGold } }
            Caption { width: parent.width; centred: true; text: "击败恶徒可拨开相邻的云雾,尽数击败后藏宝者现身" }
        }
        Well {
            height: 1100
            radius: Theme.radius
            color: Theme.shade

            Cells { name: "九宫格父物体"; y: 35; columns: 3; Repeater { model: 9; GridCell { name: "格" + index; argument: index } } }
        }
    }
    Later {
        width: parent.width
        Stack {
            name: "普通难度面板"
            width: parent.width
            shown: false
            spacing: 40

            Summit { FirstClear {} }
            Card {
                name: "boss信息"

                Heading { text: "藏宝者的宝物" }
                BossDrops {}
            }
            Attempts { name: "战斗次数"; tag: "UI面板"; usedName: "T今日已经挑战次数"; limitName: "T今日挑战上限次数"; cost: "(每战1点体力)" }
            ChallengeButtons {}
        }
    }

    Later { DefeatDialog {} }
}
