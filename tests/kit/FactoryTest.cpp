/*
 * Makes widgets from records and property lists, and checks the widgets, their events and the log.
 * UIFactory turns a record into a finished widget whose touches are sent on by name to a callback
 * bound in UICallbackManger. LayoutCreator alone gives a bare widget, and UIManger keeps widgets
 * alive under a name and an id. The fixture collects the console's lines in logged, because
 * refused orders and events show there.
 */
#include <gmock/gmock.h>

#include "engine/core/Console.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "kit/KitTest.h"
#include "shell/factory/LayoutCreator.h"
#include "shell/factory/UICallbackManger.h"
#include "shell/factory/UIFactory.h"
#include "shell/factory/UIManger.h"

using namespace vorla;
using namespace Common;
using testing::ElementsAre;

namespace {

class FactoryTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        packPicture("plate.webp", 60, 30);
        addFrames("ui.plist", {{"box.png", {30, 30}},
                               {"mark.png", {20, 20}},
                               {"track.png", {100, 10}},
                               {"thumb.png", {12, 12}}});
        // The sink holds a pointer to the fixture, so TearDown takes it away before the fixture is
        // gone.
        console::setSink([this](console::Level, std::string_view line) { logged.emplace_back(line); });
    }

    void TearDown() override {
        console::setSink({});
        KitTest::TearDown();
    }

    /// A widget made from a record, in the middle of the screen, whose touches go to the event "touched".
    ui::Widget* produce(WidgetType type, std::vector<std::string> properties) {
        s_LayoutInfo info{
            .name = "made", .type = type, .touchEventName = "touched", .positionMode = PositionMode::Centred};
        // The count is taken before the resize, which pads the list to three so that the slots can
        // be read. A button with one picture keeps the count 1 and gets two empty strings.
        info.propertyCount = static_cast<int>(properties.size());
        properties.resize(3);
        info.property1 = properties[0];
        info.property2 = properties[1];
        info.property3 = properties[2];
        ui::Widget* widget = UIFactory::getInstance()->produceUI(info).widget;
        m_Scene->addChild(widget);
        return widget;
    }

    std::vector<std::string> logged;
};

TEST_F(FactoryTest, MadeWidgetsAreCentredAndTellTheirEventOfEveryTouch) {
    std::vector<std::pair<Ref*, int>> heard;
    auto record = std::make_shared<s_EventCallbackData>();
    record->name = "touched";
    record->callback = [&](Ref* sender, ui::TouchEventType type, void* userData) {
        EXPECT_EQ(userData, nullptr);
        heard.emplace_back(sender, static_cast<int>(type));
    };
    UICallbackManger::getInstance()->bindCallback(record);

    ui::Widget* button = produce(WidgetType::Button, {"plate.webp"});
    EXPECT_EQ(button->getName(), "made");
    EXPECT_EQ(button->getContentSize(), Size(60, 30));
    // The plate reaches 30 and 15 from its centre, so the drag starts and ends just inside it,
    // while the tap at 31 misses. That leaves began, moved and ended: 0, 1 and 2.
    drag(kScreen.center() + Vec2{29, 14}, kScreen.center() + Vec2{25, 10});
    tap(kScreen.center() + Vec2{31, 0});
    EXPECT_THAT(heard, ElementsAre(std::pair{button, 0}, std::pair{button, 1}, std::pair{button, 2}));
    // The next widget takes the same place, so this one must go first.
    button->removeFromParent();

    heard.clear();
    auto* box = static_cast<ui::CheckBox*>(produce(WidgetType::CheckBox, {"plate.webp"}));
    tap(kScreen.center());
    EXPECT_TRUE(box->isSelected());
    box->removeFromParent();

    auto* field = static_cast<ui::TextField*>(produce(WidgetType::TextField, {"name?", "font.ttf", "20"}));
    // A field without a width could not be hit by the tap.
    ASSERT_GT(field->getContentSize().width, 0);
    tap(kScreen.center());
    type("Ada");
    EXPECT_EQ(field->getString(), "Ada");
    EXPECT_THAT(heard,
                ElementsAre(std::pair{box, 0}, std::pair{box, 2}, std::pair{field, 0}, std::pair{field, 2}));
}

TEST_F(FactoryTest, ASliderMadeFromFramesFollowsTheFinger) {
    const auto order = UIFactory::getInstance()->produceUI(
        WidgetType::Slider, {"track.png", "thumb.png", "thumb.png", "thumb.png", "20.7"}, {});
    auto* slider = static_cast<ui::Slider*>(order.widget);
    slider->setPosition(kScreen.center());
    m_Scene->addChild(slider);
    EXPECT_EQ(slider->getPercent(), 20);
    // The track is 100 wide around the centre, so 25 to the right gives 50 + 25 = 75. The 30
    // upwards leaves the track but does not end the drag.
    drag(kScreen.center(), kScreen.center() + Vec2{25, 30});
    EXPECT_EQ(slider->getPercent(), 75);
}

TEST_F(FactoryTest, AListScrollsAsFarAsItsLastItemAndPassesTapsToItsItems) {
    // Containers stand on their bottom left, which the record puts in the middle of the screen.
    auto* list = static_cast<ui::ListView*>(produce(WidgetType::ListView, {}));
    list->setContentSize({100, 100});
    std::string tapped;
    std::vector<ui::Widget*> items;
    for (int i = 0; i < 4; ++i) {
        ui::Button* item = ui::Button::create();
        item->setContentSize({100, 50});
        // i is copied because the listener runs after the loop; tapped is shared by reference.
        item->addTouchEventListener([&, i](Ref*, ui::TouchEventType type) {
            if (type == ui::TouchEventType::Ended) tapped += std::to_string(i);
        });
        list->addItem(item);
        items.push_back(item);
    }
    // The list spans 100 to 200 both ways, with item 0 at 150 to 200 in height. The items are 200
    // high in a view of 100, so the drag by 200 stops at 100. Item 2 is then under the second tap,
    // and the middle of item 3 is at 100 + 25 = 125.
    tap({150, 175});
    drag({150, 110}, {150, 310});
    tap({150, 175});
    EXPECT_EQ(tapped, "02") << "the drag is the list's, and it stops at the last item";
    EXPECT_EQ(middleOf(items[3]), Vec2(150, 125));
}

TEST_F(FactoryTest, PropertiesCountOnlyForTheirKindAndNumber) {
    struct Case {
        WidgetType type;
        std::vector<std::string> properties;
        // Whether the properties suit the kind; if not, the order logs one error line.
        bool picked;
        const char* description;
    };
    const Case kCases[] = {
        {WidgetType::HBox, {}, false, "HBox"},
        {WidgetType::Button, {"a", "b"}, true, "Button"},
        {WidgetType::Button, {}, false, "Button"},
        {WidgetType::LoadingBar, {"track.png", "40"}, true, "LoadingBar"},
        {WidgetType::Text, {"hello"}, true, "Text"},
        {WidgetType::RichText, {}, true, "RichText"},
        {WidgetType{15}, {"x"}, false, "nil"},
        {WidgetType{21}, {}, false, "nil"},
    };
    for (const auto& [type, properties, picked, description] : kCases) {
        SCOPED_TRACE(static_cast<int>(type));
        logged.clear();
        int packaged = 0;
        const UIFactory::s_Order order =
            UIFactory::getInstance()->produceUI(type, properties, [&](ui::Widget*) { ++packaged; });
        // A refused order still counts as complete. The packaging callback runs once if there is a
        // widget and not at all without one, whether or not the properties were picked.
        EXPECT_TRUE(order.isComplete);
        EXPECT_EQ(order.description, description);
        EXPECT_EQ(packaged, order.widget ? 1 : 0);
        EXPECT_EQ(logged,
                  picked ? std::vector<std::string>{} : std::vector<std::string>{"pick order error!"});
    }
    const auto bar = UIFactory::getInstance()->produceUI(WidgetType::LoadingBar, {"track.png", "40"}, {});
    EXPECT_EQ(static_cast<ui::LoadingBar*>(bar.widget)->getPercent(), 40);

    // A record has three slots, so a count of 4 is refused. The button is made all the same, but
    // without its picture, and so without a size.
    s_LayoutInfo tooMany{.type = WidgetType::Button, .propertyCount = 4, .property1 = "plate.webp"};
    logged.clear();
    EXPECT_EQ(UIFactory::getInstance()->produceUI(tooMany).widget->getContentSize(), Size());
    EXPECT_THAT(logged, ElementsAre("pick order error!"));
}

TEST_F(FactoryTest, OrdersTakeFreshIdsAndCopiesKeepThem) {
    const auto first = UIFactory::getInstance()->produceUI(WidgetType::Widget, {}, {});
    auto second = UIFactory::getInstance()->produceUI(WidgetType::Widget, {}, {});
    EXPECT_EQ(second.orderID, first.orderID + 1);
    const UIFactory::s_Order copy = second;
    EXPECT_EQ(copy.orderID, second.orderID);
    // Moving takes the widget pointer and leaves null behind, while the copy made before still
    // holds it.
    const UIFactory::s_Order moved = std::move(second);
    EXPECT_EQ(moved.widget, copy.widget);
    EXPECT_EQ(second.widget, nullptr);

    EXPECT_EQ(LayoutCreator::createWidgetWithLayout(nullptr), nullptr);
    // An unknown type gives null and one line in the log, whereas the null record above gives null
    // silently.
    const s_LayoutInfo unknown{.type = WidgetType{17}};
    EXPECT_EQ(LayoutCreator::createWidgetWithLayout(&unknown), nullptr);
    EXPECT_THAT(logged, ElementsAre("create widget error, widget type = 17"));
    const s_LayoutInfo placed{.name = "kept",
                              .type = WidgetType::Button,
                              .x = 5,
                              .scale = 3,
                              .positionMode = PositionMode::Absolute};
    ui::Widget* plain = LayoutCreator::createWidgetWithLayout(&placed);
    EXPECT_EQ(plain->getName(), "") << "only the factory applies a record";
    EXPECT_EQ(plain->getScale(), 1);
}

TEST_F(FactoryTest, TheRegistryHoldsEachWidgetUnderOneNameUntilLetGo) {
    UIManger* registry = UIManger::getInstance();
    // The handles keep these three alive when the pool is drained, whatever the registry does.
    const Handle<ui::Widget> a = ui::Widget::create(), b = ui::Widget::create(), c = ui::Widget::create();
    drainAutoreleasePool();
    const int first = registry->regWidget(a, "a");
    // A name in use is refused and its old entry stays. The attempt still takes first + 1, so "b"
    // gets first + 2.
    EXPECT_EQ(registry->regWidget(b, "a"), UIManger::InvalidWidgetID);
    EXPECT_EQ(registry->regWidget(b, "b"), first + 2) << "a refused name uses up an id";
    EXPECT_EQ(registry->regWidget(nullptr, "n"), UIManger::InvalidWidgetID);
    EXPECT_EQ(registry->getWidget("a"), a.get());
    EXPECT_EQ(registry->getWidget(first + 2), b.get());
    EXPECT_EQ(registry->getWidget("never"), nullptr);
    EXPECT_EQ(registry->getWidget(UIManger::InvalidWidgetID), nullptr);

    // A weak pointer does not own its widget. After the drain the registry's reference is the one
    // that keeps it alive, so letting go of the name ends the widget at once.
    const Weak<ui::Widget> loose = ui::Widget::create();
    registry->regWidget(loose.get(), "loose");
    drainAutoreleasePool();
    ASSERT_TRUE(loose) << "the registry keeps it alive";
    registry->unregWidget("loose");
    EXPECT_FALSE(loose);

    a->setTag(7);
    b->setTag(7);
    registry->regWidget(c, "c");
    // The checks follow both calls: "b" can only have gone by its tag, while "a" is named by its
    // id as well. "c" was not given the tag and stays.
    registry->unregWidgetWithTag(7);
    registry->unregWidget(first);
    EXPECT_EQ(registry->getWidget("a"), nullptr);
    EXPECT_EQ(registry->getWidget("b"), nullptr);
    EXPECT_EQ(registry->getWidget("c"), c.get());
    registry->unregWidget(c.get());
    EXPECT_EQ(registry->getWidget("c"), nullptr);
    EXPECT_NE(registry->regWidget(a, "a"), first) << "a name comes back with a new id";
}

TEST_F(FactoryTest, TheFirstBoundCallbackKeepsItsName) {
    UICallbackManger* callbacks = UICallbackManger::getInstance();
    std::vector<int> heard;
    auto first = std::make_shared<s_EventCallbackData>();
    first->name = "go";
    first->callback = [&](Ref*, ui::TouchEventType type, void*) { heard.push_back(static_cast<int>(type)); };
    // The copy has the same name and differs only in its callback; a -1 in heard would show that
    // it had replaced the first.
    auto second = std::make_shared<s_EventCallbackData>(*first);
    second->callback = [&](Ref*, ui::TouchEventType, void*) { heard.push_back(-1); };
    callbacks->bindCallback(first);
    callbacks->bindCallback(second);
    EXPECT_EQ(callbacks->getEventCallbackData("go"), first);

    Node* sender = Node::create();
    UILogicReceiver* receiver = callbacks->getLogicReceiver();
    // Of the four calls to the receiver, only this one reaches a callback, with Moved as 1. The
    // empty name and the null sender each log a line, and the call after the unbinding does
    // neither.
    receiver->onBtnUniCallback(sender, ui::TouchEventType::Moved, "go");
    receiver->onBtnUniCallback(sender, ui::TouchEventType::Ended, "");
    receiver->onBtnUniCallback(nullptr, ui::TouchEventType::Ended, "go");
    callbacks->unbindCallback("go");
    receiver->onBtnUniCallback(sender, ui::TouchEventType::Ended, "go");
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_EQ(logged,
              std::vector<std::string>(2, "Ref* dynamic_cast to Node* failed or eventName was nil!!!"));
    EXPECT_EQ(callbacks->getEventCallbackData("go"), nullptr);
    EXPECT_EQ(first->name, "go") << "an unbound record stays its maker's";
}

}  // namespace
