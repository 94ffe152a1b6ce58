import "../../kit"

// The screen writes the zone's name into the first child.
Button {
    tag: ""
    labelName: "区名"
    plain: true
    width: 400
}
