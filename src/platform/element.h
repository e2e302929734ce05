#pragma once
// One display element of a window. Its properties are the game's state as
// much as its look, so every change is reported to the window's observer,
// which repaints just that element.
#include "platform/line_ring.h"
#include "platform/picture.h"
#include "platform/value.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class Form;

enum class Kind {
    PicturePanel, Image, Label, Line, Shape, TextBox, CheckBox, OptionButton, CommandButton,
    Frame, ProgressBar, StatusBar, DriveList, FolderList, FileList, ScrollBar
};

enum class ShapeType { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
enum class FillStyle { Solid = 0, Transparent = 1, HorizontalLine = 2, VerticalLine = 3, UpwardDiagonal = 4,
                       DownwardDiagonal = 5, Cross = 6, DiagonalCross = 7 };
enum class Alignment { Left = 0, Right = 1, Center = 2 };
enum class Pointer { Default, Custom };

struct Font {
    std::string name = "ＭＳ Ｐゴシック";
    double size = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

struct Rect {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

class Element {
public:
    Element(Form& form, std::string name, int index, Kind kind, Element* container);
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    Form& form() const { return form_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }  // -1 outside an element array
    std::string fullName() const;          // "Image1(3)" or "Label12"
    Kind kind() const { return kind_; }
    Element* container() const { return container_; }
    int zOrder() const { return zOrder_; }

    double Left() const { return rect_.left; }
    double Top() const { return rect_.top; }
    double Width() const { return rect_.width; }
    double Height() const { return rect_.height; }
    const Rect& rect() const { return rect_; }
    Element& setLeft(double v);
    Element& setTop(double v);
    Element& setWidth(double v);
    Element& setHeight(double v);
    Element& move(double left, double top);
    Element& place(double left, double top, double width, double height);

    bool Visible() const { return visible_; }
    bool Enabled() const { return enabled_; }
    Element& setVisible(bool v);
    Element& setEnabled(bool v);
    // Visible and enabled, with every container up to the window.
    bool reachable() const;
    bool shown() const;  // visible with every container

    const PictureRef& Picture() const { return picture_; }
    // An image without stretching takes its picture's size.
    Element& setPicture(PictureRef p);
    // Gives this element its design picture, a new picture object named after it.
    Element& loadPicture();
    Element& loadPicture(const std::string& artwork);
    // "Shows the picture of": the same picture object, or both none.
    bool shows(const Element& slot) const { return picture_ == slot.picture_; }
    Element& showPictureOf(const Element& slot) { return setPicture(slot.picture_); }
    bool Stretch() const { return stretch_; }
    Element& setStretch(bool v);

    const std::string& Caption() const;
    const std::string& Text() const { return Caption(); }  // text boxes and status bars keep their text here
    Element& setCaption(std::string v);
    Element& setText(std::string v) { return setCaption(std::move(v)); }
    // A text box may keep only its newest lines (separated by CR LF, the newest
    // on top); text put on top then costs the same however much is kept, and
    // the lines beyond the limit go from the bottom.
    Element& setLineLimit(std::size_t lines);
    std::size_t lineLimit() const { return lines_ ? lines_->capacity() : 0; }
    Element& prependText(std::string_view text);
    // Counts the replacements of the whole text, so that a view can tell a new
    // text from lines put on top.
    std::uint64_t textRevision() const { return textRevision_; }

    Color ForeColor() const { return foreColor_; }
    Color BackColor() const { return backColor_; }
    Color BorderColor() const { return borderColor_; }
    Color FillColor() const { return fillColor_; }
    int BackStyle() const { return backStyle_; }
    Element& setForeColor(Color c);
    Element& setBackColor(Color c);
    Element& setBorderColor(Color c);
    Element& setFillColor(Color c);
    Element& setBackStyle(int v);
    FillStyle fillStyle() const { return fillStyle_; }
    Element& setFillStyle(FillStyle v);
    ShapeType shape() const { return shape_; }
    Element& setShape(ShapeType v);
    int BorderWidth() const { return borderWidth_; }
    Element& setBorderWidth(int v);
    bool dotted() const { return dotted_; }
    Element& setDotted(bool v);
    bool hasBorder() const { return border_; }
    Element& setBorder(bool v);
    Alignment alignment() const { return alignment_; }
    Element& setAlignment(Alignment a);

    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    Element& setX1(double v);
    Element& setY1(double v);
    Element& setX2(double v);
    Element& setY2(double v);
    Element& setLine(double x1, double y1, double x2, double y2);

    // Check box 0/1/2, option button -1/0, progress bar and scroll bar their position.
    double Value() const { return value_; }
    // Setting a check box or option button from code runs its click handler
    // when its state changes; option buttons of one container exclude each other.
    Element& setValue(double v);
    double Min() const { return min_; }
    double Max() const { return max_; }
    Element& setRange(double min, double max);

    const std::string& ToolTipText() const { return toolTip_; }
    Element& setToolTipText(std::string v);
    Pointer MousePointer() const { return pointer_; }
    Element& setMousePointer(Pointer p);
    const Font& font() const { return font_; }
    Element& setFont(Font f);
    Element& setFont(const std::string& name, double size, bool bold = false);

    // A container's own scale: twips per unit of its children's positions.
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    Element& setScale(double twipsPerUnitX, double twipsPerUnitY);

    std::function<void()> onClick;
    std::function<void()> onDblClick;

    // The user's click: a check box toggles, an option button is selected, then the handler runs.
    void userClick();
    void userDblClick();

    // Reflection for the scenario runner: the property by its name.
    struct Accessor {
        ValueType type;
        std::function<velmora::Value()> get;
        std::function<void(const velmora::Value&)> set;
        // The least and the greatest value set takes, for a whole-number variable: its type's.
        std::optional<std::pair<double, double>> range = std::nullopt;
    };
    std::optional<Accessor> property(const std::string& name);

private:
    template <class T>
    Element& assign(T& field, const T& v) {
        if (!(field == v)) {
            field = v;
            changed();
        }
        return *this;
    }
    void changed();
    void setStateFromUser(double v);
    void keepLines(std::string_view text);

    Form& form_;
    std::string name_;
    int index_;
    Kind kind_;
    Element* container_;
    int zOrder_;

    Rect rect_;
    bool visible_ = true;
    bool enabled_ = true;
    PictureRef picture_;
    bool stretch_ = false;
    // With a line limit the lines are the text, and caption_ is their joined
    // form, built again only when it is read after a change.
    mutable std::string caption_;
    std::unique_ptr<LineRing> lines_;
    mutable bool captionStale_ = false;
    std::uint64_t textRevision_ = 0;
    Color foreColor_ = 0x000000;
    Color backColor_ = 0xFFFFFF;
    Color borderColor_ = 0x000000;
    Color fillColor_ = 0x000000;
    int backStyle_ = 0;
    FillStyle fillStyle_ = FillStyle::Transparent;
    ShapeType shape_ = ShapeType::Rectangle;
    int borderWidth_ = 1;
    bool dotted_ = false;
    bool border_ = false;
    Alignment alignment_ = Alignment::Left;
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    double value_ = 0;
    double min_ = 0, max_ = 100;
    std::string toolTip_;
    Pointer pointer_ = Pointer::Default;
    Font font_;
    double scaleX_ = 1, scaleY_ = 1;
};

// An element array: one name, members by index.
class ElementArray {
public:
    explicit ElementArray(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    Element& operator[](int index) const;
    bool has(int index) const { return members_.count(index) != 0; }
    const std::map<int, Element*>& members() const { return members_; }
    void add(Element& e) { members_[e.index()] = &e; }

private:
    std::string name_;
    std::map<int, Element*> members_;
};

}  // namespace velmora
