# Writes all_screens.cpp, which calls the function of every screens.cpp: src/campaign/tower/screens.cpp defines
# screens::campaign_tower. So a new feature lists its screens in its own folder; beyond it, it adds only a module's
# row to the game's table of modules (core/ui/modules.cpp) and its stand-in's line in that folder's features.cpp.
file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src src/screens.cpp)
list(TRANSFORM lists REPLACE "/screens\\.cpp$" "")
list(TRANSFORM lists REPLACE "/" "_")
set(declarations "")
set(calls "")
foreach(name ${lists})
  string(APPEND declarations "void ${name}();\n")
  string(APPEND calls "  ${name}();\n")
endforeach()
file(CONFIGURE OUTPUT all_screens.cpp @ONLY CONTENT
     "namespace screens {\n@declarations@\nvoid all() {\n@calls@}\n}  // namespace screens\n")
