# cmake -DTHEME=Theme.qml -DIN=template.qml -DOUT=baked.qml -P bake_theme.cmake
# Writes the template with each of the theme's values in place of its name. The theme's values never change, but a
# template that reads one by name holds a binding to it in every object that it builds: thousands, all told.
# A value whose own parts are read (`Theme.gold.hsvHue`) is left to the theme.
file(READ "${THEME}" theme)
string(REGEX MATCHALL "readonly property [a-z]+ [A-Za-z]+: (\"[^\"]*\"|-?[0-9]+)" properties "${theme}")
file(READ "${IN}" text)
foreach(property IN LISTS properties)
  string(REGEX REPLACE "^readonly property [a-z]+ ([A-Za-z]+): (.*)$" "\\1" name "${property}")
  string(REGEX REPLACE "^readonly property [a-z]+ ([A-Za-z]+): (.*)$" "\\2" value "${property}")
  string(REGEX REPLACE "Theme\\.${name}([^A-Za-z0-9_.]|$)" "${value}\\1" text "${text}")
endforeach()
file(WRITE "${OUT}.new" "${text}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
