#include "shell/layout/LayoutEditor.h"

#include "common/CommonHelper.h"
#include "engine/core/Console.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"

using namespace vorla;

namespace {

constexpr Size kPanelSize{300, 190};
constexpr Size kButtonSize{40, 40};
constexpr int kOpenTag = 1;
constexpr int kCloseTag = 2;
constexpr std::uint8_t kLit = 200;
constexpr std::uint8_t kDim = 60;
constexpr std::uint8_t kPanelOpacity = 125;
constexpr Vec2 kInfoMargin{20, 25};

Node* addPlate(Node* parent, std::uint8_t opacity, Size size, Vec2 position) {
    Node* plate = LayerColor::create({0, 0, 0, opacity}, size);
    plate->setPosition(position);
    parent->addChild(plate);
    return plate;
}

Node* addCaption(Node* parent, const std::string& text, float fontSize) {
    Node* label = Label::createWithSystemFont(text, "font.ttf", fontSize);
    label->setPosition(parent->getContentSize().center());
    parent->addChild(label, 1);
    return label;
}

float fractionOf(float value, float whole) {
    return whole != 0 ? value / whole : 0;
}

}  // namespace

void LayoutEditor::initUI() {
    m_PanelRoot = Layer::create();
    m_PanelRoot->setContentSize(kPanelSize);
    m_PanelRoot->setPosition(Director::getInstance()->getVisibleSize().at({0.5f, 0.7f}));
    addChild(m_PanelRoot);
    initAlignPanel();
    initInfoPanel();

    // The names are for finding the parts in a scene's tree.
    m_Switch = addPlate(m_PanelRoot, kDim, {50, 50}, {125, 200});
    m_Switch->setName("switch");
    addCaption(m_Switch, "Open", 30)->setTag(kOpenTag);
    addCaption(m_Switch, "Close", 30)->setTag(kCloseTag);
    m_SingleButton = addPlate(m_PanelRoot, kLit, kButtonSize, {100, -40});
    addCaption(m_SingleButton, "M1", 25);
    m_SingleButton->setName("M1");
    m_SeveralButton = addPlate(m_PanelRoot, kDim, kButtonSize, {150, -40});
    addCaption(m_SeveralButton, "M2", 25);
    m_SeveralButton->setName("M2");
    showMode();

    // The switch lies above the panel, which must not push it off a low screen.
    const float highest =
        Director::getInstance()->getVisibleSize().height - m_Switch->getBoundingBox().maxY();
    m_PanelRoot->setPositionY(std::min(m_PanelRoot->getPositionY(), highest));
}

void LayoutEditor::initAlignPanel() {
    using namespace alignment;
    struct Row {
        const char* text;
        Vec2 base;
        void (*arrange)(const Nodes&, Axis);
        Axis axis;
    };
    constexpr Row kRows[] = {
        {"CH", {75, 75}, centre, kUpwards},      {"CW", {0, 75}, centre, kAcross},
        {"DH", {225, 75}, distribute, kUpwards}, {"DW", {150, 75}, distribute, kAcross},
        {"U", {0, 0}, highEdges, kUpwards},      {"D", {75, 0}, lowEdges, kUpwards},
        {"L", {150, 0}, lowEdges, kAcross},      {"R", {225, 0}, highEdges, kAcross},
    };
    m_AlignPanel = addPlate(m_PanelRoot, kPanelOpacity, kPanelSize, {});
    for (const Row& row : kRows) {
        Node* button = createAlignLayerColor(row.text, row.base);
        m_AlignButtons.push_back({button, [row](const Nodes& nodes) { row.arrange(nodes, row.axis); }});
    }
}

Node* LayoutEditor::createAlignLayerColor(const std::string& text, Vec2 base) {
    Node* button = addPlate(m_AlignPanel, 255, kButtonSize, base + Vec2{15, 35});
    button->setName(text);
    addCaption(button, text, 30);
    return button;
}

void LayoutEditor::initInfoPanel() {
    // In the order of `Box`: two to a row.
    constexpr const char* kCaptions[] = {
        "PX:", "PY:", "XP:", "YP:", "RW:", "RH:", "SX:", "SY:", "AX:", "AY:"};
    constexpr float kRowHeights[] = {106, 68, 144, 30, 0};
    m_InfoPanel = addPlate(m_PanelRoot, kPanelOpacity, kPanelSize, {});
    for (int box = 0; box < kBoxCount; ++box) {
        const Vec2 base{box % 2 ? 150.0f : 0, kRowHeights[box / 2]};
        createNodeInfoLabel(kCaptions[box], base);
        m_Boxes[box] = createNodeInfoEditBox(base + Vec2{75, 0});
        m_Boxes[box]->setName(std::string(kCaptions[box], 2));
    }
}

Node* LayoutEditor::createNodeInfoLabel(const std::string& text, Vec2 base) {
    Node* caption = addCaption(m_InfoPanel, text, 20);
    caption->setAnchorPoint(anchor::kLeft);
    caption->setPosition(base + kInfoMargin);
    return caption;
}

ui::EditBox* LayoutEditor::createNodeInfoEditBox(Vec2 base) {
    ui::EditBox* box = ui::EditBox::create({100, 40});
    box->setInputMode(ui::EditBox::InputMode::Numeric);
    box->setDelegate(this);
    box->setPosition(base + kInfoMargin);
    m_InfoPanel->addChild(box);
    return box;
}

void LayoutEditor::showMode() {
    const bool open = mode() != Mode::Closed;
    m_Switch->setOpacity(open || m_Gesture.onSwitch ? kLit : kDim);
    m_Switch->getChildByTag(kOpenTag)->setVisible(!open);
    m_Switch->getChildByTag(kCloseTag)->setVisible(open);
    m_SingleButton->setVisible(open);
    m_SingleButton->setOpacity(mode() == Mode::Single ? kLit : kDim);
    m_SeveralButton->setVisible(open);
    m_SeveralButton->setOpacity(mode() == Mode::Several ? kLit : kDim);
    m_InfoPanel->setVisible(mode() == Mode::Single);
    m_AlignPanel->setVisible(mode() == Mode::Several);
}

void LayoutEditor::showValues(const SEdtNode& entry) {
    showPosition(entry);
    m_Boxes[RW]->setString(format("%.2f", entry.rw));
    m_Boxes[RH]->setString(format("%.2f", entry.rh));
    m_Boxes[SX]->setString(format("%.4f", entry.sx));
    m_Boxes[SY]->setString(format("%.4f", entry.sy));
    m_Boxes[AX]->setString(format("%.4f", entry.ax));
    m_Boxes[AY]->setString(format("%.4f", entry.ay));
}

void LayoutEditor::showPosition(const SEdtNode& entry) {
    const Size parent = entry.node->getParent()->getContentSize();
    m_Boxes[PX]->setString(format("%.2f", entry.uiPoint.x));
    m_Boxes[PY]->setString(format("%.2f", entry.uiPoint.y));
    m_Boxes[XP]->setString(format("%.4f", fractionOf(entry.uiPoint.x, parent.width)));
    m_Boxes[YP]->setString(format("%.4f", fractionOf(entry.uiPoint.y, parent.height)));
}

void LayoutEditor::editBoxReturn(ui::EditBox* box) {
    const alignment::Nodes nodes = selection();
    if (mode() != Mode::Single || nodes.empty()) return;
    Node* node = nodes.front();
    SEdtNode& entry = *entryOf(node);

    // The boxes come in pairs, and both of a pair are applied together.
    const auto first = (std::ranges::find(m_Boxes, box) - m_Boxes.begin()) / 2 * 2;
    const Vec2 typed{Common::CommonHelper::String2Float(m_Boxes[first]->getString()),
                     Common::CommonHelper::String2Float(m_Boxes[first + 1]->getString())};
    if (!std::isfinite(typed.lengthSquared())) return;
    switch (first) {
        case PX: node->setPosition(typed); break;
        case XP: node->setPosition(node->getParent()->getContentSize().at(typed)); break;
        case RW:
            entry.rw = typed.x;
            entry.rh = typed.y;
            break;
        case SX:
            entry.sx = typed.x;
            entry.sy = typed.y;
            node->setScale(typed.x, typed.y);
            break;
        case AX:
            entry.ax = typed.x;
            entry.ay = typed.y;
            node->setAnchorPoint(typed);
            break;
    }
    if (first == PX || first == XP) recordPositions();
}
