import QtQuick
import "../../kit"

Label { size: Theme.largeText; color: Theme.brightGold }
