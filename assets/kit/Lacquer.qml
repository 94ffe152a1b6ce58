import QtQuick

import Engine
// The ground of cards and dialogs. It fills what it stands in, behind everything else there.
Box {
    anchors.fill: parent
    z: -1
    radius: Theme.radius
    border { width: Theme.edge; color: Theme.gold }
    color: Theme.lacquer
    fadeTo: Theme.lacquerDeep
}
