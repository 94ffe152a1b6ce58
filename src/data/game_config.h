// All of GameConfig, the compiled-in game data, in one include.
#pragma once

#include "data/artifact_table.h"
#include "data/awakening_table.h"
#include "data/bond_table.h"
#include "data/constants.h"
#include "data/disciple_table.h"
#include "data/equipment_table.h"
#include "data/item_table.h"
#include "data/minor_tables.h"
#include "data/pictures.h"
#include "data/quality.h"
#include "data/robot_names.h"
