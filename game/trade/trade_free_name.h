// A free name for a received mercenary whose name is taken in this company.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// The name with a number (2, 3, ...) at its end, within the name field of a unit: whole characters
// at the end give way when the number does not fit behind them. The first such name that is not
// taken; empty when every one is.
std::string FreeMercenaryName(std::string_view name, const std::function<bool(std::string_view)>& taken);
