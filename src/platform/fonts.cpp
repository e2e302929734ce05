#include "platform/fonts.h"

#include <map>

namespace velmora {

FontFace substituteFace(const std::string& name) {
    static const std::map<std::string, FontFace> table{
        // Its Latin letters and signs are wider than the original's: 9 pt becomes 11 pixels, not 12.
        {"ＭＳ Ｐゴシック", {"IPAPGothic", false, 0.9}},
        {"ＭＳ ゴシック", {"IPAGothic", true}},
        {"Arial", {"Liberation Sans", false}},
        {"Times New Roman", {"Liberation Serif", false}},
    };
    auto it = table.find(name);
    return it != table.end() ? it->second : FontFace{name, false};
}

}  // namespace velmora
