#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/ui/Widget.h"

namespace Common {

/// Keeps widgets alive under a name and an id. Ids only grow and are never reused, one name has one
/// widget, and every id of the name map is in the id map.
///
/// The number given on registering and the flags given on unregistering have no effect.
class UIManger {
public:
    static constexpr int InvalidWidgetID = -1;
    static constexpr int InvalidWidgetTag = -1;

    static UIManger* getInstance();

    /// `InvalidWidgetID` for a null widget or a name that is taken; that too uses up an id.
    int regWidget(vorla::ui::Widget* widget, const std::string& name, int number = 0);
    /// Null for an id or a name that is not registered.
    vorla::ui::Widget* getWidget(int id) const;
    vorla::ui::Widget* getWidget(const std::string& name) const { return getWidget(_findWidgetID(name)); }

    void unregWidget(int id, bool flag = false) { _unregWidget(id, flag); }
    void unregWidget(const vorla::ui::Widget* widget, bool flag = false) {
        _unregWidget(_findWidgetID(widget), flag);
    }
    void unregWidget(const std::string& name, bool flag = false) { _unregWidget(_findWidgetID(name), flag); }
    void unregWidgetWithTag(int tag, bool flag = false);
    void clear() { _clear(); }

private:
    UIManger() { _init(); }

    bool _init();
    void _clear();
    bool _makeName2ID(const std::string& name, int id);
    bool _makeID2Widget(int id, vorla::ui::Widget* widget);
    void _regWidget(vorla::ui::Widget*, int, int, const std::string&) {}
    void _unregWidget(int id, bool flag);
    /// Takes the id out of both maps.
    void _deleteMap(int id);
    void _clearWidget(vorla::Handle<vorla::ui::Widget>& widget) { widget = nullptr; }

    int _findWidgetID(const std::string& name) const;
    int _findWidgetID(const vorla::ui::Widget* widget) const;
    std::vector<int> _findWidgetID(int tag) const;

    static inline int NextValidID = 0;
    static inline std::once_flag instance_created;
    static inline std::shared_ptr<UIManger> m_instance;

    std::map<int, vorla::Handle<vorla::ui::Widget>> m_ID2Widget;
    std::unordered_map<std::string, int> m_Name2ID;
};

}  // namespace Common
