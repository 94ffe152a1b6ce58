import QtQuick
import Engine

// A node with no look of its own.
Node {}
