# Checks that the floor holds: no file in src/core/ or src/data/ includes a feature's header, but for the few files
# where the floor calls up, which ARCHITECTURE.md names.
#
#   cmake -DROOT=<checkout> -P cmake/layers.cmake
#
# Each line that breaks the rule is printed as FILE:LINE: and the run fails.
cmake_minimum_required(VERSION 3.25)

# Where the floor calls up, one .cpp for each such point.
set(calls_up
    # Crediting a reward, which lands in the store of the feature that keeps that kind of thing.
    src/core/rewards/reward_credit.cpp
    # The home button, which leaves every screen for the main page.
    src/core/ui/home_button.cpp
    # What a feature button needs to know of the player, to light or refuse.
    src/core/ui/player_facts.cpp
    # What the reward panel does when it closes: a battle, the campaign or the tutorial may go on from there.
    src/core/rewards/reward_panel.cpp
    # A tap on the picture of a disciple, a piece of gear, an art or an item, or on a control that names one, which
    # opens its details.
    src/core/ui/quality_icon.cpp)

# The floor: the engine and these. Every other folder of src/ is a feature.
set(floor engine core data)

file(GLOB folders RELATIVE ${ROOT}/src ${ROOT}/src/*)
set(features "")
foreach(folder ${folders})
  if(IS_DIRECTORY ${ROOT}/src/${folder} AND NOT folder IN_LIST floor)
    list(APPEND features ${folder})
  endif()
endforeach()
list(JOIN features "|" features)

set(broken 0)
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/src/core/*.h ${ROOT}/src/core/*.cpp ${ROOT}/src/data/*.h
     ${ROOT}/src/data/*.cpp)
foreach(file ${files})
  if(file IN_LIST calls_up)
    continue()
  endif()
  file(STRINGS ${ROOT}/${file} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<](${features})/")
      message("${file}:${number}: ${line}")
      math(EXPR broken "${broken} + 1")
    endif()
  endforeach()
endforeach()
if(broken)
  message(FATAL_ERROR "${broken} includes of a feature from src/core/ or src/data/: headers point only downward "
                      "(ARCHITECTURE.md). Move what the floor needs to the floor, or call up from one of the files "
                      "that cmake/layers.cmake names.")
endif()
