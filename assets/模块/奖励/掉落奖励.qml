import Engine

Node {
    name: "掉落奖励"
    Node {
        name: "奖励面板"; shown: false
        Node { name: "奖励Content" }
        Node { name: "项" }
    }
}
