import Engine

// Cinnabar, for the one main action of a page; `quiet` is jade, for the others; `plain` is stone, for ways back.
// A picture that the screen sets takes the place of the plate. Its `label` is its first child, a text of the screen
// once it has a `labelName`, which keeps what game code writes until `label` says something else; `size` is the
// label's. The engine draws it whole (ButtonItem): there are thousands.
ButtonNode {}
