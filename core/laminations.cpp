#include "core/laminations.h"

namespace core {

const Lamination *FindLamination(std::string_view name)
{
    const auto first = name.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return nullptr;
    name = name.substr(first, name.find_last_not_of(" \t") - first + 1);
    for (const Lamination &lamination : Laminations) {
        if (lamination.name == name)
            return &lamination;
    }
    return nullptr;
}

} // namespace core
