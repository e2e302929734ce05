#include "platform/fonts.h"

#include <map>

namespace velmora {

FontFace substituteFace(const std::string& name) {
    static const std::map<std::string, FontFace> table{
        {"ＭＳ Ｐゴシック", {"IPAPGothic", false}},
        {"ＭＳ ゴシック", {"IPAGothic", true}},
        {"Arial", {"Liberation Sans", false}},
        {"Times New Roman", {"Liberation Serif", false}},
    };
    auto it = table.find(name);
    return it != table.end() ? it->second : FontFace{name, false};
}

}  // namespace velmora
