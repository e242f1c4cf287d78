#pragma once

#include <map>

#include "engine/ui/Widget.h"

namespace Common {

/// Keeps widgets alive under a name and an id. Ids only grow, and one name has one widget.
///
/// The number given on registering and the flags given on unregistering have no effect.
class UIManger {
public:
    static constexpr int InvalidWidgetID = -1;
    static constexpr int InvalidWidgetTag = -1;

    static UIManger* getInstance();

    /// `InvalidWidgetID` for a null widget or a name that is taken; that too uses up an id.
    int regWidget(vorla::ui::Widget* widget, const std::string& name, int = 0);
    vorla::ui::Widget* getWidget(int id) const;
    vorla::ui::Widget* getWidget(const std::string& name) const { return getWidget(_findWidgetID(name)); }

    void unregWidget(int id, bool = false) { m_Entries.erase(id); }
    void unregWidget(const vorla::ui::Widget* widget, bool = false) { unregWidget(_findWidgetID(widget)); }
    void unregWidget(const std::string& name, bool = false) { unregWidget(_findWidgetID(name)); }
    void unregWidgetWithTag(int tag, bool = false);
    void clear() { m_Entries.clear(); }

private:
    struct Entry {
        std::string name;
        vorla::Handle<vorla::ui::Widget> widget;
    };

    int _findWidgetID(const std::string& name) const;
    int _findWidgetID(const vorla::ui::Widget* widget) const;

    static inline int NextValidID = 0;
    std::map<int, Entry> m_Entries;
};

}  // namespace Common
