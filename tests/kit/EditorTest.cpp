/*
 * Drives the layout editor by touches and keys and checks what it shows, moves and saves. The
 * fixture packs a small layout, and each test puts a screen in a scene and waits twelve steps for
 * the editor to come. A tap on "switch" then opens it, and another closes it and writes the file.
 * gameTouches counts the touches that reach the screen underneath, which tells whether the editor
 * took a touch or let it through.
 */
#include <gmock/gmock.h>

#include "common/Json.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBox.h"
#include "kit/KitTest.h"
#include "shell/layout/CUIEdit.h"

using namespace vorla;
using testing::FloatNear;

namespace {

/// The editor over a screen of 800 x 600 whose layer holds three blocks of 40 x 40, "a" to "c".
class EditorTest : public KitTest {
protected:
    static constexpr Size kWide{800, 600};

    std::unique_ptr<View> makeView() override { return std::make_unique<View>("test", kWide); }

    void SetUp() override {
        KitTest::SetUp();
        addFrames("blocks.plist", {{"block.png", {40, 40}}});
        // A position is px + rw * width, so "a" starts at -100 + 0.5 * 800 = 300, and at 0.5 * 600
        // = 300 in height. Without rw and rh, "b" stands at 100, 100. A reference of 100 makes px
        // a fraction of the width: "c" stands at 0.25 * 800 = 200 and 0.4 * 600 = 240.
        pack("uiconfig", R"({"uiconfig":[{"name":"screen","data":[
            {"name":"a","px":-100,"rw":0.5,"py":0,"rh":0.5,"sx":1,"sy":1,"ax":0.5,"ay":0.5},
            {"name":"b","px":100,"py":100,"sx":1,"sy":1,"ax":0.5,"ay":0.5},
            {"name":"c","px":0.25,"rw":100,"py":0.4,"rh":100,"sx":1,"sy":1,"ax":0.5,"ay":0.5}]}]})");
        CUIEdit::loadEditableGroupsDate();
        CUIEdit::enableUIEdit(true);
        CUIEdit::m_strUIConfigOutputPath = m_Folder + "uiconfig";
    }

    /// A screen whose touches that reach it are counted.
    Layer* addScreen(Scene* scene, const std::vector<std::string>& names) {
        Layer* screen = Layer::create();
        screen->setContentSize(kWide);
        screen->addTouchListener({.onBegan = [this](const Touch&) { return ++gameTouches, true; }});
        for (const std::string& name : names) {
            Sprite* block = Sprite::createWithSpriteFrameName("block.png");
            block->setName(name);
            screen->addChild(block);
            CUIEdit::markEditableNode(block, name);
        }
        scene->addChild(screen);
        CUIEdit::updateEditableUI("screen", screen);
        return screen;
    }

    static Node* editor() {
        return Director::getInstance()->getRunningScene()->getChildByName("LayoutEditor");
    }

    /// A part of the editor, or a block of the screen.
    static Node* find(const std::string& name) {
        return findNamed(name, Director::getInstance()->getRunningScene());
    }
    static void tapOn(const std::string& name) { tap(middleOf(find(name))); }
    static ui::EditBox* box(const std::string& name) { return static_cast<ui::EditBox*>(find(name)); }

    static void typeInto(const std::string& name, const std::string& text) {
        tapOn(name);
        // One Backspace for each byte clears the box, which holds as long as its text is plain
        // ASCII such as "300.00". Enter then commits the new value.
        for (std::size_t i = box(name)->getString().size(); i > 0; --i)
            EventDispatcher::getInstance()->dispatchKey(KeyCode::Backspace);
        type(text);
        EventDispatcher::getInstance()->dispatchKey(KeyCode::Enter);
    }

    /// The saved entries, by name, as "px py rw rh sx sy ax ay".
    std::map<std::string, std::vector<float>> savedEntries() const {
        rapidjson::Document document;
        json::parse(document, FileUtils::getInstance()->getStringFromFile(m_Folder + "uiconfig"));
        std::map<std::string, std::vector<float>> entries;
        // Only the first group is read, and each of its entries must hold all eight keys as
        // numbers.
        for (const auto& entry : document["uiconfig"][0]["data"].GetArray()) {
            for (const char* key : {"px", "py", "rw", "rh", "sx", "sy", "ax", "ay"})
                entries[entry["name"].GetString()].push_back(entry[key].GetFloat());
        }
        return entries;
    }

    int gameTouches = 0;
};

TEST_F(EditorTest, DraggingTypingAndAligningAreSavedWhenItCloses) {
    addScreen(m_Scene, {"a", "b", "c"});
    Node *a = find("a"), *b = find("b"), *c = find("c");
    // An odd value, so that getting it back can be told from a reset to 255.
    a->setOpacity(201);
    step(11);
    EXPECT_EQ(editor(), nullptr) << "it comes a fifth of a second after the screen";
    step();
    ASSERT_NE(editor(), nullptr);

    tapOn("a");
    EXPECT_EQ(gameTouches, 1) << "a closed editor leaves the screen alone";
    tapOn("switch");
    EXPECT_EQ(CUIEdit::m_nUIEditMode, 1);
    EXPECT_EQ(box("PX")->getString(), "0");

    tapOn("a");
    EXPECT_EQ(a->getOpacity(), 100);
    EXPECT_EQ(box("PX")->getString(), "300.00");
    EXPECT_EQ(box("XP")->getString(), "0.3750");
    EXPECT_EQ(box("RW")->getString(), "0.50");
    drag({300, 300}, {330, 320});
    EXPECT_EQ(a->getPosition(), Vec2(330, 320));
    EXPECT_EQ(box("PY")->getString(), "320.00");

    typeInto("SX", "2");
    EXPECT_EQ(a->getScaleX(), 2);
    EXPECT_EQ(a->getScaleY(), 1);
    // YP is the share of the parent's height: 0.25 * 600 = 150.
    typeInto("YP", "0.25");
    EXPECT_EQ(a->getPosition(), Vec2(330, 150));
    EXPECT_EQ(box("PY")->getString(), "150.00");
    // With rw going from 0.5 to 0, px must go from -70 to 330 for the block to stay where it is;
    // 330 is the value saved below.
    typeInto("RW", "0");
    EXPECT_EQ(a->getPosition(), Vec2(330, 150)) << "a new reference moves nothing";
    EXPECT_EQ(gameTouches, 1);

    tapOn("M2");
    EXPECT_EQ(a->getOpacity(), 201) << "a node comes back as it was";
    // The left edge of "c" is at 200 - 20 = 180, and "b" moves there from 80. Both centres are
    // then at 200, so the drag by 10 takes them to 210.
    tapOn("c");
    tapOn("b");
    tapOn("L");
    EXPECT_EQ(c->getBoundingBox().origin.x, 180) << "the last picked comes to the first";
    EXPECT_EQ(b->getBoundingBox().origin.x, 180);
    drag(middleOf(b), middleOf(b) + Vec2{10, 0});
    EXPECT_EQ(c->getPositionX(), 210) << "a drag moves the whole selection";
    tapOn("switch");
    EXPECT_EQ(CUIEdit::m_nUIEditMode, 0);
    EXPECT_EQ(b->getOpacity(), 255);

    // The height of "a" keeps its reference, so py is 150 - 0.5 * 600 = -150. "c" is still saved
    // as a fraction, 210 / 800.
    const auto saved = savedEntries();
    EXPECT_THAT(saved.at("a"), testing::ElementsAre(330, -150, 0, 0.5f, 2, 1, 0.5f, 0.5f));
    EXPECT_THAT(saved.at("b"), testing::ElementsAre(210, 100, 0, 0, 1, 1, 0.5f, 0.5f));
    EXPECT_THAT(saved.at("c")[0], FloatNear(210.0f / 800, 1e-6f));
    EXPECT_THAT(saved.at("c")[1], FloatNear(0.4f, 1e-6f));
}

TEST_F(EditorTest, ALoneNodeIsAlignedToTheEdgesOfItsParent) {
    Layer* screen = addScreen(m_Scene, {});
    Node* frame = Node::create();
    frame->setContentSize({200, 100});
    frame->setPosition(300, 200);
    screen->addChild(frame);
    Sprite* block = Sprite::createWithSpriteFrameName("block.png");
    block->setPosition(100, 50);
    frame->addChild(block);
    CUIEdit::markEditableNode(block, "lone");
    CUIEdit::updateEditableUI("frame", frame);
    step(12);

    tapOn("switch");
    tapOn("M2");
    // The block's centre is on its parent's origin, at 300, 200 on the screen. Each button moves
    // the box of 40 along one axis, so R takes its top right corner to 200, 20 and U then takes it
    // to 200, 100.
    tap({300, 200});
    // With no entry of its own, it starts in its parent's origin.
    for (const auto& [button, corner] :
         {std::pair{"R", Vec2{200, 20}}, {"U", {200, 100}}, {"L", {40, 100}}, {"D", {40, 40}}}) {
        tapOn(button);
        EXPECT_EQ(block->getBoundingBox().at({1, 1}), corner) << button;
    }
}

TEST_F(EditorTest, EachSceneGetsAClosedEditorOfItsOwn) {
    addScreen(m_Scene, {"a"});
    step(12);
    ASSERT_NE(editor(), nullptr);
    drag(middleOf(find("switch")), middleOf(find("switch")) - Vec2{100, 100});
    EXPECT_EQ(CUIEdit::m_nUIEditMode, 0) << "a drag only moves the panel";
    EXPECT_EQ(find("switch")->getOpacity(), 60);
    tapOn("switch");
    ASSERT_EQ(CUIEdit::m_nUIEditMode, 1);

    // A screen that leaves before its editor came does not keep the next from getting one.
    Scene* next = Scene::create();
    Director::getInstance()->replaceScene(next);
    step();
    EXPECT_FALSE(CUIEdit::m_bExsit);
    // The screen leaves at once, so the twelve steps run out with nothing to edit.
    addScreen(next, {"a"})->removeFromParent();
    step(12);
    EXPECT_EQ(editor(), nullptr);
    addScreen(next, {"a"});
    step(12);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(CUIEdit::m_nUIEditMode, 0);
    tapOn("a");
    // The new editor is closed, so this tap goes through to the screen; it is the first in this
    // test that does.
    EXPECT_EQ(gameTouches, 1);
    EXPECT_FALSE(find("M1")->isVisible());
}

}  // namespace
