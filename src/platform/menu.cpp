/*
 * Builds the tree of menu entries, in which an entry owns its children and points back to its
 * parent, and reports changes to the form. Setters return the entry so that calls can be chained.
 */
#include "platform/menu.h"

#include "platform/form.h"

namespace velmora {

MenuEntry::MenuEntry(Form& form, std::string name, std::string caption, MenuEntry* parent)
    : form_(form), name_(std::move(name)), caption_(std::move(caption)), parent_(parent) {}

MenuEntry& MenuEntry::add(std::string name, std::string caption) {
    children_.push_back(std::make_unique<MenuEntry>(form_, std::move(name), std::move(caption), this));
    MenuEntry& entry = *children_.back();
    form_.registerMenu(entry);
    return entry;
}

void MenuEntry::changed() { form_.menuChanged(*this); }

MenuEntry& MenuEntry::setCaption(std::string v) {
    // An unchanged value sends no notice, so setting it repeatedly causes no repaint.
    if (v != caption_) { caption_ = std::move(v); changed(); }
    return *this;
}
MenuEntry& MenuEntry::addShortcut(std::string key) {
    shortcuts_.push_back(std::move(key));
    changed();
    return *this;
}
MenuEntry& MenuEntry::setChecked(bool v) {
    if (v != checked_) { checked_ = v; changed(); }
    return *this;
}
MenuEntry& MenuEntry::setEnabled(bool v) {
    if (v != enabled_) { enabled_ = v; changed(); }
    return *this;
}
MenuEntry& MenuEntry::setVisible(bool v) {
    if (v != visible_) { visible_ = v; changed(); }
    return *this;
}

// Climbs from the entry itself to the menu bar: an enabled entry under a disabled menu gives
// false, though its own flag stays true.
bool MenuEntry::reachable() const {
    for (const MenuEntry* e = this; e; e = e->parent_)
        if (!e->enabled_ || !e->visible_) return false;
    return true;
}

void MenuEntry::userClick() {
    if (reachable() && !isSeparator() && onClick) onClick();
}

}  // namespace velmora
