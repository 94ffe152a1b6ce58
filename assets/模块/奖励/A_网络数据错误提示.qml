import "../../kit"

Notice {
    title: "数据读取失败"
    icon: "lightning-storm"
    text: "未能读取宗门的数据。\n请检查网络，再重新进入游戏。"

    Button { name: "退出游戏按钮"; call: "退出游戏"; label: "退出游戏" }
}
