#pragma once

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <source_location>
#include <span>
#include <utility>

// Clang 14 has only the forerunner of the standard class.
#ifndef __cpp_lib_source_location
#include <experimental/source_location>
namespace std
{
using experimental::source_location;
}
#endif
