/*
 * Registers widgets in two maps, name to id and id to widget, of which the second holds the owning
 * handles. Lookups and removals by name, widget or tag are first turned into ids, so that removal
 * has a single path through `_deleteMap`.
 */
#include "shell/factory/UIManger.h"

using namespace vorla;

namespace Common {

UIManger* UIManger::getInstance() {
    std::call_once(instance_created, [] { m_instance.reset(new UIManger); });
    return m_instance.get();
}

int UIManger::regWidget(ui::Widget* widget, const std::string& name, int number) {
    const int id = NextValidID++;
    if (!widget || !_makeName2ID(name, id)) return InvalidWidgetID;
    if (!_makeID2Widget(id, widget)) {
        // Takes the name back, so that it does not point to an id without a widget and can be
        // registered again.
        m_Name2ID.erase(name);
        return InvalidWidgetID;
    }
    _regWidget(widget, id, number, name);
    return id;
}

ui::Widget* UIManger::getWidget(int id) const {
    const auto found = m_ID2Widget.find(id);
    return found == m_ID2Widget.end() ? nullptr : found->second.get();
}

void UIManger::unregWidgetWithTag(int tag, bool flag) {
    // The ids are collected before the first removal, since removing erases from the map that the
    // search walks.
    for (const int id : _findWidgetID(tag)) _unregWidget(id, flag);
}

bool UIManger::_init() {
    _clear();
    return true;
}

void UIManger::_clear() {
    m_Name2ID.clear();
    for (auto& [id, widget] : m_ID2Widget) _clearWidget(widget);
    m_ID2Widget.clear();
}

bool UIManger::_makeName2ID(const std::string& name, int id) {
    return m_Name2ID.try_emplace(name, id).second;
}

bool UIManger::_makeID2Widget(int id, ui::Widget* widget) {
    return m_ID2Widget.try_emplace(id, widget).second;
}

void UIManger::_unregWidget(int id, bool) {
    // A failed search arrives here as -1, which no widget has because ids start at 0, so it
    // removes nothing.
    if (m_ID2Widget.contains(id)) _deleteMap(id);
}

void UIManger::_deleteMap(int id) {
    // Out of the map first, so that a widget that dies here is no longer found.
    Handle<ui::Widget> widget = std::move(m_ID2Widget.at(id));
    m_ID2Widget.erase(id);
    std::erase_if(m_Name2ID, [id](const auto& entry) { return entry.second == id; });
    _clearWidget(widget);
}

int UIManger::_findWidgetID(const std::string& name) const {
    const auto found = m_Name2ID.find(name);
    return found == m_Name2ID.end() ? InvalidWidgetID : found->second;
}

// A widget registered twice, say under ids 3 and 7, gives 3, as the map is ordered by id.
int UIManger::_findWidgetID(const ui::Widget* widget) const {
    for (const auto& [id, each] : m_ID2Widget) {
        if (each.get() == widget) return id;
    }
    return InvalidWidgetID;
}

std::vector<int> UIManger::_findWidgetID(int tag) const {
    std::vector<int> ids;
    for (const auto& [id, widget] : m_ID2Widget) {
        if (widget->getTag() == tag) ids.push_back(id);
    }
    return ids;
}

}  // namespace Common
