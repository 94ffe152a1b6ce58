import "../../kit"

Notice {
    title: "服务器维护中"
    icon: "anvil-impact"
    text: "服务器正在更新维护。\n请稍候片刻，再重新进入游戏。"

    Button { name: "退出游戏按钮"; call: "退出游戏"; label: "退出游戏" }
}
