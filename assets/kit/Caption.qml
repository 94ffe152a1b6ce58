import QtQuick

// The quiet word beside a value.
Label {
    size: Theme.captionText
    color: Theme.muted
}
