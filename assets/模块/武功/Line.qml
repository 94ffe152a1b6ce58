import QtQuick
import "../../kit"

Paragraph { centred: true }
