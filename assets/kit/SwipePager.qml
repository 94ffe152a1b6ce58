import QtQuick

// Three pages side by side, each as large as this. A swipe turns the page, and so does a button with
// `call: "OnButtonClick"`, the page's number as its `argument` and this as its `target`. Give it a height.
ScrollView {
    id: pager
    default property alias pages: pages.data

    components: "滚动条控制"
    horizontal: true
    interactive: false
    spacing: 0

    // The pages rest at 0, 0.4 and 0.8 of the way, so the way is two and a half pages long.
    content: Item {
        width: 3.5 * pager.width
        height: pager.height

        Row { id: pages }
    }
}
