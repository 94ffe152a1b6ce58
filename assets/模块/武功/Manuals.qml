import QtQuick
import "../../kit"

PagedList { source: 2003; spacing: 24; emptyText: "没有可分解的秘诀" }
