import QtQuick

// A row of a PagedList, laid out by hand. Its controls show the row object's properties of the same names.
Plate {
    name: "行"
    tag: ""
    components: "翻页单行列表渲染"
    implicitWidth: parent.cellWidth
    implicitHeight: 220
}
