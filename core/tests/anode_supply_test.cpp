#include "core/anode_supply.h"

#include <gtest/gtest.h>
