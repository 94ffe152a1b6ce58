import QtQuick
import "../../kit"

// The root of a feature that opens beneath the hub's tabs. The tabs and the bottom bar are its ways out.
Page {
    topInset: Theme.topBar + Theme.hubTabs
    closeName: ""
}
