#include "shell/factory/UIManger.h"

using namespace vorla;

namespace Common {

UIManger* UIManger::getInstance() {
    static auto* instance = new UIManger;
    return instance;
}

int UIManger::regWidget(ui::Widget* widget, const std::string& name, int) {
    const int id = NextValidID++;
    if (!widget || getWidget(name)) return InvalidWidgetID;
    m_Entries[id] = {name, widget};
    return id;
}

ui::Widget* UIManger::getWidget(int id) const {
    const auto found = m_Entries.find(id);
    return found == m_Entries.end() ? nullptr : found->second.widget.get();
}

void UIManger::unregWidgetWithTag(int tag, bool) {
    std::erase_if(m_Entries, [tag](const auto& entry) { return entry.second.widget->getTag() == tag; });
}

int UIManger::_findWidgetID(const std::string& name) const {
    for (const auto& [id, entry] : m_Entries) {
        if (entry.name == name) return id;
    }
    return InvalidWidgetID;
}

int UIManger::_findWidgetID(const ui::Widget* widget) const {
    for (const auto& [id, entry] : m_Entries) {
        if (entry.widget.get() == widget) return id;
    }
    return InvalidWidgetID;
}

}  // namespace Common
