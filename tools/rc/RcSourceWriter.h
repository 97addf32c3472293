#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/rc/RcResource.h"

// The C++ source that carries the resources into the executable: one byte array per
// resource and a directory of them, returned by `function` (declared in WModule.h for
// the program's own resources).
std::string WriteResourceSource(const std::vector<RcResource>& resources, std::string_view function,
                                std::string_view origin);

// A header with the item numbers of every named dialog, in template order, as
// `constexpr std::array<int, N> kobalwig_items::NAME`: the forms check their bindings
// against it when they are compiled.
std::string WriteItemsHeader(const std::vector<RcResource>& resources, std::string_view origin);

// A make-style depfile, so that the build compiles the script again when it or one of
// the files it names changes.
std::string WriteDepfile(const std::filesystem::path& target,
                         const std::vector<std::filesystem::path>& dependencies);
