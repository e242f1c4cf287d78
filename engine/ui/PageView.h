#pragma once

#include "engine/ui/Layout.h"

namespace vorla::ui {

/// Pages side by side, of which one shows. A swipe turns to the next.
class PageView : public Layout {
public:
    enum class EventType { Turning = 0 };
    using Callback = std::function<void(Ref* sender, EventType)>;

    static PageView* create() { return vorla::create<PageView>(); }

    PageView();
    std::string getDescription() const override { return "PageView"; }

    /// Pages take the view's size.
    void addPage(Layout* page);
    void setContentSize(Size size) override;
    int getPageCount() const { return static_cast<int>(m_Pages.size()); }

    /// The page is current at once, and slides into view. An index without a page does nothing.
    void scrollToPage(int index);
    int getCurPageIndex() const { return m_Current; }

    /// Called when a slide has come to rest.
    void addEventListener(Callback callback) { m_Callback = std::move(callback); }

protected:
    void onTouch(TouchEventType type, const Touch& touch) override;
    bool interceptTouch(TouchEventType type, const Touch& touch) override;

private:
    float dragDistance(const Touch& touch) const;
    float restingX() const;

    Node* m_Strip;  ///< Carries the pages.
    std::vector<Handle<Layout>> m_Pages;
    Callback m_Callback;
    int m_Current = 0;
};

}  // namespace vorla::ui
