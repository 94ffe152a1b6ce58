// Each folder of the game's sources keeps its own variables, as their headers do not all go together. A folder's list
// holds every variable that its headers declare `inline`, at namespace scope or as a class's static member, and that
// can be copied and is public: a variable added to such a header belongs in it too. What a source file keeps to
// itself is not reached from here.
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

std::vector<std::function<void()>>& restorers();

template <class T>
void keep(T& value) {
  if constexpr (std::is_copy_assignable_v<T> && std::is_copy_constructible_v<T>) {
    restorers().push_back([&value, first = value] { value = first; });
  }
}

void keep_activities();
void keep_alliance();
void keep_battle();
void keep_campaign();
void keep_core();
void keep_data();
void keep_details();
void keep_disciples();
void keep_equipment();
void keep_firstgen();
void keep_lists();
void keep_monetisation();
void keep_qi();
void keep_shell();
void keep_tools();
