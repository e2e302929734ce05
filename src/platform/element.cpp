/*
 * Holds the state of one display element and tells its form when that state changes. Most setters
 * go through assign, which stays silent if the value is equal; a few report on each call. Text
 * lives in caption_ or, under a line limit, in a ring of lines from which caption_ is rebuilt on
 * reading. A user's click on a check box or an unselected option goes through setValue, so it
 * takes the same path as a change from code. property offers the same getters and setters by name,
 * and setting through it has the same side effects.
 */
#include "platform/element.h"

#include "platform/form.h"

#include <stdexcept>

namespace velmora {

// The form is kept by reference and the container by plain pointer, so both must outlive the
// element.
Element::Element(Form& form, std::string name, int index, Kind kind, Element* container)
    : form_(form), name_(std::move(name)), index_(index), kind_(kind), container_(container),
      zOrder_(form.nextZOrder()) {
    if (kind == Kind::PicturePanel) border_ = true;
}

std::string Element::fullName() const {
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Element::changed() { form_.elementChanged(*this); }

Element& Element::setLeft(double v) { return assign(rect_.left, v); }
Element& Element::setTop(double v) { return assign(rect_.top, v); }
Element& Element::setWidth(double v) { return assign(rect_.width, v); }
Element& Element::setHeight(double v) { return assign(rect_.height, v); }
// The rectangle is assigned as a whole, so a change of both left and top is reported once, not
// twice.
Element& Element::move(double left, double top) { return assign(rect_, Rect{left, top, rect_.width, rect_.height}); }
Element& Element::place(double left, double top, double width, double height) {
    return assign(rect_, Rect{left, top, width, height});
}

Element& Element::setVisible(bool v) { return assign(visible_, v); }
Element& Element::setEnabled(bool v) { return assign(enabled_, v); }

// An element's own flag is not enough: one hidden container anywhere up the chain, or a hidden
// window, makes this false.
bool Element::shown() const {
    for (const Element* e = this; e; e = e->container_)
        if (!e->visible_) return false;
    return form_.Visible();
}

bool Element::reachable() const {
    for (const Element* e = this; e; e = e->container_)
        if (!e->visible_ || !e->enabled_) return false;
    return form_.Visible();
}

Element& Element::setPicture(PictureRef p) {
    // Compared before the move below, which may leave p empty.
    bool same = p == picture_;
    picture_ = std::move(p);
    // The size is set before the change is reported, so the observer already finds the new
    // rectangle. A picture 1500 twips high in a container of 15 twips per unit gives a height of
    // 100.
    if (kind_ == Kind::Image && !stretch_ && picture_) {
        // The picture's size is in twips; inside a scaled panel the element measures in its units.
        rect_.width = picture_->width() / (container_ ? container_->scaleX() : 1);
        rect_.height = picture_->height() / (container_ ? container_->scaleY() : 1);
    }
    if (!same) changed();
    return *this;
}

Element& Element::loadPicture() { return loadPicture(artworkName(name_, index_)); }

Element& Element::loadPicture(const std::string& artwork) {
    // The reverse of the conversion in setPicture: the rectangle is in the container's units and
    // is multiplied up to twips for the loader.
    double sx = container_ ? container_->scaleX() : 1, sy = container_ ? container_->scaleY() : 1;
    return setPicture(Picture::load(fullName(), artwork, rect_.width * sx, rect_.height * sy));
}

Element& Element::setStretch(bool v) { return assign(stretch_, v); }
namespace {

constexpr std::string_view kLineBreak = "\r\n";

// The lines of a text, split at CR LF: a text with n line breaks has n + 1 lines.
std::vector<std::string_view> splitLines(std::string_view text) {
    // The views point into the caller's text, which must stay alive and unchanged while they are
    // used. An empty text gives one empty line, and a text ending in CR LF gives an empty last
    // line; a lone LF does not split.
    std::vector<std::string_view> lines;
    for (std::size_t at = 0;;) {
        std::size_t end = text.find(kLineBreak, at);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(at));
            return lines;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + kLineBreak.size();
    }
}

}  // namespace

const std::string& Element::Caption() const {
    // Joining waits until someone reads the text, so a run of prepends costs one rebuild. The
    // returned reference is to the shared buffer, whose contents change with later updates.
    if (captionStale_) {
        caption_.clear();
        for (std::size_t i = 0; i < lines_->size(); ++i) {
            if (i > 0) caption_ += kLineBreak;
            caption_ += (*lines_)[i];
        }
        captionStale_ = false;
    }
    return caption_;
}

Element& Element::setCaption(std::string v) {
    // Under a line limit this compares with the joined lines that were kept, not with the text
    // last passed in.
    if (v == Caption()) return *this;
    if (lines_) {
        keepLines(v);
    } else {
        caption_ = std::move(v);
    }
    // Raised before the report, so an observer that reads the revision during the call sees the
    // new number.
    ++textRevision_;
    changed();
    return *this;
}

Element& Element::setLineLimit(std::size_t lines) {
    lines_ = lines > 0 ? std::make_unique<LineRing>(lines) : nullptr;
    if (lines_) keepLines(std::string(Caption()));
    return *this;
}

// The ring takes the newest lines of the text, as many as it holds.
void Element::keepLines(std::string_view text) {
    std::vector<std::string_view> lines = splitLines(text);
    // The newest lines stand first, so cutting the tail drops the oldest.
    if (lines.size() > lines_->capacity()) lines.resize(lines_->capacity());
    lines_->clear();
    // Pushed from the bottom up, so that the first line ends on top: with a limit of 2, the text
    // A, B, C keeps A and B, pushing B and then A.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) lines_->pushFront(std::string(*line));
    captionStale_ = true;
}

// Needs at least one line in the ring to join onto. keepLines provides it, since even an empty
// text splits into one line and a limit of 0 makes no ring.
Element& Element::prependText(std::string_view text) {
    if (!lines_) return setCaption(std::string(text) + Caption());
    if (text.empty()) return *this;
    // What follows the text's last line break joins the line that was on top.
    std::vector<std::string_view> pieces = splitLines(text);
    (*lines_)[0].insert(0, pieces.back());
    // The remaining pieces go on from last to first: putting "x CR LF y" on top of "z" first makes
    // "yz", then pushes "x" above it. A text without a line break has one piece, and the loop does
    // not run.
    for (std::size_t i = pieces.size() - 1; i-- > 0;) lines_->pushFront(std::string(pieces[i]));
    captionStale_ = true;
    // Reported apart from changed() and without raising textRevision_, so a view can add the new
    // text instead of replacing all it shows.
    form_.textPrepended(*this, text);
    return *this;
}
Element& Element::setForeColor(Color c) { return assign(foreColor_, c); }
Element& Element::setBackColor(Color c) { return assign(backColor_, c); }
Element& Element::setBorderColor(Color c) { return assign(borderColor_, c); }
Element& Element::setFillColor(Color c) { return assign(fillColor_, c); }
Element& Element::setBackStyle(int v) { return assign(backStyle_, v); }
Element& Element::setFillStyle(FillStyle v) { return assign(fillStyle_, v); }
Element& Element::setShape(ShapeType v) { return assign(shape_, v); }
Element& Element::setBorderWidth(int v) { return assign(borderWidth_, v); }
Element& Element::setDotted(bool v) { return assign(dotted_, v); }
Element& Element::setBorder(bool v) { return assign(border_, v); }
Element& Element::setAlignment(Alignment a) { return assign(alignment_, a); }
Element& Element::setX1(double v) { return assign(x1_, v); }
Element& Element::setY1(double v) { return assign(y1_, v); }
Element& Element::setX2(double v) { return assign(x2_, v); }
Element& Element::setY2(double v) { return assign(y2_, v); }
// Sets both end points with a single report, where separate calls of the four setters could give
// four.
Element& Element::setLine(double x1, double y1, double x2, double y2) {
    bool same = x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_;
    x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
    if (!same) changed();
    return *this;
}
// Reports even when nothing differs, and leaves value_ as it is.
Element& Element::setRange(double min, double max) {
    min_ = min;
    max_ = max;
    changed();
    return *this;
}
Element& Element::setToolTipText(std::string v) { return assign(toolTip_, v); }
Element& Element::setMousePointer(Pointer p) { return assign(pointer_, p); }
// Font has no equality operator, so this cannot go through assign and reports on each call.
Element& Element::setFont(Font f) {
    font_ = std::move(f);
    changed();
    return *this;
}
// Starts from a default Font, so italic and underline are switched off, whatever the element had
// before.
Element& Element::setFont(const std::string& name, double size, bool bold) {
    Font f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    return setFont(f);
}
Element& Element::setScale(double twipsPerUnitX, double twipsPerUnitY) {
    scaleX_ = twipsPerUnitX;
    scaleY_ = twipsPerUnitY;
    changed();
    return *this;
}

Element& Element::setValue(double v) {
    // Any nonzero value counts as selected and is stored as -1, so setting 1 on a selected option
    // is no change.
    if (kind_ == Kind::OptionButton) v = v != 0 ? -1 : 0;
    // Leaving here also skips the click handler: setting the state an element already has runs
    // nothing.
    if (v == value_) return *this;
    value_ = v;
    // Options form a group by sharing a container pointer; those placed directly on the window
    // share the null one and so form a group too.
    if (kind_ == Kind::OptionButton && v != 0) {
        // Selecting one option clears its siblings without running their handlers.
        for (auto& other : form_.elements())
            if (other.get() != this && other->kind_ == Kind::OptionButton && other->container_ == container_ &&
                other->value_ != 0) {
                other->value_ = 0;
                other->changed();
            }
    }
    changed();
    // An option button reports being chosen, not being released.
    bool clicks = kind_ == Kind::CheckBox || (kind_ == Kind::OptionButton && v != 0);
    // The handler runs last, when the siblings are cleared and the observer has been told, so it
    // sees the finished state.
    if (clicks && onClick) onClick();
    return *this;
}

void Element::userClick() {
    // From 1 the box goes to 0; from 0 or 2 it goes to 1. setValue runs the handler, so falling
    // through to the call below would run it twice.
    if (kind_ == Kind::CheckBox) {
        setValue(value_ == 1 ? 0 : 1);
        return;
    }
    // An option that is already selected skips this branch; its handler still runs below, though
    // its value does not change.
    if (kind_ == Kind::OptionButton && value_ == 0) {
        setValue(-1);
        return;
    }
    if (onClick) onClick();
}

void Element::userDblClick() {
    if (onDblClick) onDblClick();
}

// The accessors capture this element and must not be used after it is gone. Each setter reads just
// the member of the value that fits the accessor's type, so the caller must fill that one. An
// unknown name gives nullopt.
std::optional<Element::Accessor> Element::property(const std::string& name) {
    auto number = [](auto get, auto set) {
        return Accessor{ValueType::Number, [get] { return velmora::Value::ofNumber(get()); },
                        [set](const velmora::Value& v) { set(v.number); }};
    };
    auto color = [](auto get, auto set) {
        return Accessor{ValueType::Color, [get] { return velmora::Value::ofColor(get()); },
                        [set](const velmora::Value& v) { set(v.color); }};
    };
    auto flag = [](auto get, auto set) {
        return Accessor{ValueType::Boolean, [get] { return velmora::Value::ofBool(get()); },
                        [set](const velmora::Value& v) { set(v.boolean); }};
    };
    auto text = [](auto get, auto set) {
        return Accessor{ValueType::Text, [get] { return velmora::Value::ofText(get()); },
                        [set](const velmora::Value& v) { set(v.text); }};
    };
    if (name == "Left") return number([this] { return Left(); }, [this](double v) { setLeft(v); });
    if (name == "Top") return number([this] { return Top(); }, [this](double v) { setTop(v); });
    if (name == "Width") return number([this] { return Width(); }, [this](double v) { setWidth(v); });
    if (name == "Height") return number([this] { return Height(); }, [this](double v) { setHeight(v); });
    if (name == "Visible") return flag([this] { return Visible(); }, [this](bool v) { setVisible(v); });
    if (name == "Enabled") return flag([this] { return Enabled(); }, [this](bool v) { setEnabled(v); });
    if (name == "Caption" || name == "Text")
        return text([this] { return Caption(); }, [this](const std::string& v) { setCaption(v); });
    if (name == "ToolTipText")
        return text([this] { return ToolTipText(); }, [this](const std::string& v) { setToolTipText(v); });
    if (name == "ForeColor") return color([this] { return ForeColor(); }, [this](Color c) { setForeColor(c); });
    if (name == "BackColor") return color([this] { return BackColor(); }, [this](Color c) { setBackColor(c); });
    if (name == "BorderColor")
        return color([this] { return BorderColor(); }, [this](Color c) { setBorderColor(c); });
    if (name == "FillColor") return color([this] { return FillColor(); }, [this](Color c) { setFillColor(c); });
    // The number is cut to a whole one: 1.9 sets 1.
    if (name == "BackStyle") return number([this] { return BackStyle(); }, [this](double v) { setBackStyle(int(v)); });
    if (name == "BorderWidth")
        return number([this] { return BorderWidth(); }, [this](double v) { setBorderWidth(int(v)); });
    // Only 99 selects the custom pointer; any other number sets the default one.
    if (name == "MousePointer")
        return number([this] { return pointer_ == Pointer::Custom ? 99 : 0; },
                      [this](double v) { setMousePointer(v == 99 ? Pointer::Custom : Pointer::Default); });
    if (name == "Picture")
        return Accessor{ValueType::Picture, [this] { return velmora::Value::ofPicture(picture_); },
                        [this](const velmora::Value& v) { setPicture(v.picture); }};
    // For an option button the property is a Boolean, hiding the stored -1 and 0; other kinds
    // expose the number itself.
    if (name == "Value") {
        if (kind_ == Kind::OptionButton)
            return flag([this] { return value_ != 0; }, [this](bool v) { setValue(v ? -1 : 0); });
        return number([this] { return value_; }, [this](double v) { setValue(v); });
    }
    // Max and Min are set together by setRange, so each passes the other's present value along.
    if (name == "Max") return number([this] { return max_; }, [this](double v) { setRange(min_, v); });
    if (name == "Min") return number([this] { return min_; }, [this](double v) { setRange(v, max_); });
    // For kinds other than Line these four names fall through to nullopt.
    if (kind_ == Kind::Line) {
        if (name == "X1") return number([this] { return X1(); }, [this](double v) { setX1(v); });
        if (name == "Y1") return number([this] { return Y1(); }, [this](double v) { setY1(v); });
        if (name == "X2") return number([this] { return X2(); }, [this](double v) { setX2(v); });
        if (name == "Y2") return number([this] { return Y2(); }, [this](double v) { setY2(v); });
    }
    return std::nullopt;
}

// Looks up with find because the map's own operator[] would insert a null pointer for a missing
// index. Callers unsure of an index test has first.
Element& ElementArray::operator[](int index) const {
    auto it = members_.find(index);
    if (it == members_.end()) throw std::out_of_range(name_ + "(" + std::to_string(index) + ") does not exist");
    return *it->second;
}

}  // namespace velmora
