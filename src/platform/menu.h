#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class Form;

// A menu-bar entry, a submenu or a separator ("-").
class MenuEntry {
public:
    MenuEntry(Form& form, std::string name, std::string caption, MenuEntry* parent);

    Form& form() const { return form_; }
    const std::string& name() const { return name_; }
    MenuEntry* parent() const { return parent_; }
    const std::vector<std::unique_ptr<MenuEntry>>& children() const { return children_; }
    MenuEntry& add(std::string name, std::string caption);
    bool isSeparator() const { return caption_ == "-"; }

    const std::string& Caption() const { return caption_; }
    const std::vector<std::string>& shortcuts() const { return shortcuts_; }
    bool Checked() const { return checked_; }
    bool Enabled() const { return enabled_; }
    bool Visible() const { return visible_; }
    MenuEntry& setCaption(std::string v);
    MenuEntry& addShortcut(std::string key);  // "F1", "F8"
    MenuEntry& setChecked(bool v);
    MenuEntry& setEnabled(bool v);
    MenuEntry& setVisible(bool v);

    // Enabled and visible, and so is every menu above it.
    bool reachable() const;
    // The user's click; does nothing when the entry is out of reach.
    void userClick();

    std::function<void()> onClick;

private:
    void changed();

    Form& form_;
    std::string name_;
    std::string caption_;
    MenuEntry* parent_;
    std::vector<std::string> shortcuts_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    std::vector<std::unique_ptr<MenuEntry>> children_;
};

}  // namespace velmora
