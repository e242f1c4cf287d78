#pragma once

#include "engine/ui/Layout.h"

namespace vorla::ui {

/// A window on a larger container, which a drag moves as far as its edges. It starts at the top left.
class ScrollView : public Layout {
public:
    static ScrollView* create() { return vorla::create<ScrollView>(); }

    ScrollView();
    std::string getDescription() const override { return "ScrollView"; }

    /// The parent for what is to scroll.
    Node* getInnerContainer() const { return m_Inner; }
    void setInnerContainerSize(Size size);
    void setContentSize(Size size) override;

protected:
    void onTouch(TouchEventType type, const Touch& touch) override { interceptTouch(type, touch); }
    bool interceptTouch(TouchEventType type, const Touch& touch) override;

private:
    void scrollBy(Vec2 offset);

    Node* m_Inner;
    Vec2 m_Scroll;  ///< From the view's top left to the container's.
};

}  // namespace vorla::ui
