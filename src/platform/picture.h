#pragma once
// A picture is an immutable, shared handle. Which picture an element shows is
// decided by handle identity, so copies of a handle are the same picture and
// two loads of the same artwork are not.
#include "platform/value.h"

#include <memory>
#include <string>

namespace velmora {

class Picture {
public:
    // slot: the element the picture was first loaded into, e.g. "Image13(2)";
    // artwork: the name of its drawing, e.g. "Image13_2"; size in twips.
    static PictureRef load(std::string slot, std::string artwork, double width, double height) {
        return PictureRef(new Picture(std::move(slot), std::move(artwork), width, height));
    }

    const std::string& slot() const { return slot_; }
    const std::string& artwork() const { return artwork_; }
    double width() const { return width_; }
    double height() const { return height_; }

private:
    Picture(std::string slot, std::string artwork, double width, double height)
        : slot_(std::move(slot)), artwork_(std::move(artwork)), width_(width), height_(height) {}

    std::string slot_;
    std::string artwork_;
    double width_;
    double height_;
};

// The artwork name of a slot: "Image13(2)" -> "Image13_2".
inline std::string artworkName(const std::string& name, int index) {
    return index < 0 ? name : name + "_" + std::to_string(index);
}

}  // namespace velmora
