/*
 * Keeps a window's state and owns its elements, timers and top menu entries, with maps by name for
 * finding them. The setters here store the new value first and then call changed(), which tells
 * the observer if there is one, so without a view the state still changes. A new size and the
 * first show also run onResize, after the observer has been told. Lookups give null or nullopt for
 * an unknown name, while declaring an element twice throws.
 */
#include "platform/form.h"

#include <algorithm>
#include <stdexcept>

namespace velmora {

Form::Form(Scheduler& scheduler, std::string name) : scheduler_(scheduler), name_(std::move(name)) {}

void Form::changed() {
    if (observer_) observer_->formChanged(*this);
}

void Form::setCaption(std::string v) {
    if (v == caption_) return;
    caption_ = std::move(v);
    changed();
}

void Form::setIcon(PictureRef p) {
    icon_ = std::move(p);
    changed();
}

// Both measures change together, so one call gives one notice and at most one onResize. Before the
// first show the handler is left out; show() runs it later with the size reached by then. A
// handler that sets the same size again ends at the comparison.
void Form::setSize(double width, double height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    changed();
    if (shownOnce_ && onResize) onResize();
}

void Form::show() {
    if (visible_) return;
    visible_ = true;
    changed();
    // The flag is set before the handler runs, so a new size set inside it runs onResize again.
    // hide() leaves the flag alone, so a second show runs no resize.
    if (!shownOnce_) {
        shownOnce_ = true;
        if (onResize) onResize();
    }
}

void Form::hide() {
    if (!visible_) return;
    visible_ = false;
    changed();
}

void Form::setMousePointer(Pointer p) {
    pointer_ = p;
    changed();
}

void Form::setBackColor(Color c) {
    backColor_ = c;
    changed();
}

Element* Form::find(const std::string& name, int index) const {
    // The default index -1 asks for a single element, 0 and up for a member of the array; has()
    // comes first so that a gap gives null.
    if (index >= 0) {
        auto it = arrays_.find(name);
        if (it == arrays_.end() || !it->second->has(index)) return nullptr;
        return &(*it->second)[index];
    }
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

ElementArray* Form::findArray(const std::string& name) const {
    auto it = arrays_.find(name);
    return it == arrays_.end() ? nullptr : it->second.get();
}

Timer* Form::findTimer(const std::string& name) const {
    for (auto& t : timers_)
        if (t->name() == name) return t.get();
    return nullptr;
}

MenuEntry* Form::findMenu(const std::string& name) const {
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

MenuEntry* Form::menuWithShortcut(const std::string& key) const {
    // The map is sorted by name: if two entries share a key, the name that sorts first wins, not
    // the place in the menu bar.
    for (auto& [name, entry] : menus_)
        if (std::ranges::find(entry->shortcuts(), key) != entry->shortcuts().end()) return entry;
    return nullptr;
}

std::optional<Element::Accessor> Form::variable(const std::string& name) const {
    auto it = variables_.find(name);
    if (it == variables_.end()) return std::nullopt;
    return it->second;
}

std::optional<Element::Accessor> Form::objectProperty(const std::string& object, const std::string& prop) const {
    auto it = objects_.find(object);
    if (it == objects_.end()) return std::nullopt;
    auto p = it->second.find(prop);
    if (p == it->second.end()) return std::nullopt;
    return p->second;
}

Element& Form::add(Kind kind, const std::string& name, Element* container) {
    // Single elements and arrays share one set of names, so a name never stands for both.
    if (byName_.count(name) || arrays_.count(name)) throw std::logic_error("element declared twice: " + name);
    elements_.push_back(std::make_unique<Element>(*this, name, -1, kind, container));
    byName_[name] = elements_.back().get();
    return *elements_.back();
}

Element& Form::add(Kind kind, ElementArray& arr, int index, Element* container) {
    if (arr.has(index)) throw std::logic_error("element declared twice: " + arr.name());
    elements_.push_back(std::make_unique<Element>(*this, arr.name(), index, kind, container));
    arr.add(*elements_.back());
    return *elements_.back();
}

ElementArray& Form::array(const std::string& name) {
    if (byName_.count(name)) throw std::logic_error("element declared twice: " + name);
    auto& slot = arrays_[name];
    if (!slot) slot = std::make_unique<ElementArray>(name);
    return *slot;
}

Timer& Form::timer(const std::string& name, int interval) {
    timers_.push_back(std::make_unique<Timer>(scheduler_, name, interval));
    return *timers_.back();
}

MenuEntry& Form::menu(const std::string& name, const std::string& caption) {
    // A null parent marks a top-level entry. Deeper ones come from MenuEntry::add, which registers
    // them too, so findMenu reaches every depth.
    menuBar_.push_back(std::make_unique<MenuEntry>(*this, name, caption, nullptr));
    registerMenu(*menuBar_.back());
    return *menuBar_.back();
}

}  // namespace velmora
