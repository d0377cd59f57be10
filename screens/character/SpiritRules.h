#pragma once
// The spirit sheet's rules: the held spirit's name and picture from the
// table of the area it was taken in.
#include "state/SaveData.h"

#include <string>

namespace spirit {

struct Shown {
    std::string area;  // 精霊の洞窟, 盗賊団のアジト or ブリンダル要塞
    std::string name;  // "----------" for none; empty for a kind the area does not know
    int picture = 0;   // N of the picture 精神体N to show; 0 for none
    // The translators' context of `name`: "spirit", or "monster" for a
    // spirit that bears its monster's name. `area` is a "place".
    const char* nameContext = "spirit";
};

Shown shownSpirit(const SaveData& record);

}  // namespace spirit
