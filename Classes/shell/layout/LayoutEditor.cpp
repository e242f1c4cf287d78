#include "shell/layout/LayoutEditor.h"

#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "shell/layout/CUIEdit.h"

using namespace vorla;

namespace {

constexpr char kName[] = "LayoutEditor";
constexpr int kZOrder = 9999;
constexpr int kTouchPriority = -999;

bool isTouched(const Node* node, const Touch& touch) {
    return node->isVisibleInHierarchy() &&
           node->getBoundingBox().contains(node->getParent()->convertToNodeSpace(touch.location));
}

template <class Predicate>
SEdtNode* findEntry(Predicate matches) {
    for (SEdtGoup& group : CUIEdit::m_vectorEdtGroups) {
        if (const auto found = std::ranges::find_if(group.entries, matches); found != group.entries.end())
            return &*found;
    }
    return nullptr;
}

}  // namespace

void LayoutEditor::addToRunningScene() {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (scene && scene->getChildByName(kName)) return;
    LayoutEditor* editor = scene ? vorla::create<LayoutEditor>() : nullptr;
    CUIEdit::m_bExsit = editor != nullptr;
    if (editor) scene->addChild(editor, kZOrder);
}

LayoutEditor::~LayoutEditor() {
    releasePicked();
}

bool LayoutEditor::init() {
    if (!Layer::init()) return false;
    setName(kName);
    CUIEdit::m_nUIEditMode = static_cast<int>(Mode::Closed);
    initUI();
    return true;
}

void LayoutEditor::onEnter() {
    Layer::onEnter();
    m_listener = EventDispatcher::getInstance()->addTouchListener(
        {.swallow = true,
         .onBegan = [this](const Touch& touch) { return touchBegan(touch); },
         .onMoved = [this](const Touch& touch) { touchMoved(touch); },
         .onEnded = [this](const Touch&) { touchEnded(); }},
        kTouchPriority);
}

void LayoutEditor::onExit() {
    Layer::onExit();
    CUIEdit::m_bExsit = false;
    EventDispatcher::getInstance()->removeTouchListener(std::exchange(m_listener, nullptr));
}

bool LayoutEditor::touchBegan(const Touch& touch) {
    m_Gesture = {};
    m_Gesture.onSwitch = isTouched(m_Switch, touch);
    showMode();
    if (mode() == Mode::Closed) return m_Gesture.onSwitch;
    if (!m_Gesture.onSwitch && isTouched(m_InfoPanel, touch)) return false;  // The edit boxes get it.

    // What is half typed belongs to the node picked so far.
    EventDispatcher::getInstance()->clearTextFocus();
    if (m_Gesture.onSwitch) return true;

    const auto button = std::ranges::find_if(
        m_AlignButtons, [&](const AlignButton& each) { return isTouched(each.node, touch); });
    if (isTouched(m_SingleButton, touch)) {
        setMode(Mode::Single);
    } else if (isTouched(m_SeveralButton, touch)) {
        if (mode() != Mode::Several) setMode(Mode::Several);
    } else if (button != m_AlignButtons.end()) {
        button->arrange(selection());
        recordPositions();
    } else if (mode() == Mode::Single) {
        pickSingle(getTouchedEdtNode(touch));
    } else {
        pickAnother(getTouchedEdtNode(touch));
    }
    return true;
}

void LayoutEditor::touchMoved(const Touch& touch) {
    m_Gesture.moved = true;
    if (m_Gesture.onSwitch) {
        m_PanelRoot->setPosition(m_PanelRoot->getPosition() + touch.delta());
        return;
    }
    for (Node* node : selection()) node->setPosition(node->getPosition() + touch.delta());
    recordPositions();
}

void LayoutEditor::touchEnded() {
    const Gesture gesture = std::exchange(m_Gesture, {});
    if (!gesture.moved && gesture.onSwitch) onClickUIEditSwitch();
    if (!gesture.moved && gesture.pickedAgain) releasePicked(gesture.pickedAgain);
    showMode();
}

void LayoutEditor::pickSingle(Node* node) {
    releasePicked();
    if (!node) return;
    pick(node);
    showValues(*entryOf(node));
}

void LayoutEditor::pickAnother(Node* node) {
    if (!node) return;
    if (std::ranges::count(selection(), node) > 0) {
        m_Gesture.pickedAgain = node;
    } else {
        pick(node);
    }
}

void LayoutEditor::onClickUIEditSwitch() {
    if (mode() == Mode::Closed) {
        loadCurEdtNodes();
        setMode(Mode::Single);
    } else {
        setMode(Mode::Closed);
        CUIEdit::saveEditableGroupsDate();
    }
}

void LayoutEditor::setMode(Mode mode) {
    releasePicked();
    CUIEdit::m_nUIEditMode = static_cast<int>(mode);
    for (ui::EditBox* box : m_Boxes) box->setString("0");
    showMode();
}

LayoutEditor::Mode LayoutEditor::mode() {
    return static_cast<Mode>(CUIEdit::m_nUIEditMode);
}

void LayoutEditor::loadCurEdtNodes() {
    m_Candidates.clear();
    searchEdtNodes(Director::getInstance()->getRunningScene());
}

void LayoutEditor::searchEdtNodes(Node* node) {
    const auto mark = node->getUserData();
    if (mark == CUIEdit::kEditableMark || mark == CUIEdit::kCellItemMark) m_Candidates.emplace_back(node);
    if (!node->isVisible()) return;
    for (Node* child : node->getChildren()) searchEdtNodes(child);
}

Node* LayoutEditor::getTouchedEdtNode(const Touch& touch) const {
    for (Node* node : m_Candidates) {
        if (!node || !node->isRunning() || !node->getParent() || !isTouched(node, touch)) continue;
        // The cells of a list share one entry, which follows the cell last touched.
        const bool isCell = node->getUserData() == CUIEdit::kCellItemMark;
        SEdtNode* entry = findEntry([&](const SEdtNode& each) {
            return each.node.get() == node || (isCell && each.name == node->getName());
        });
        if (!entry) continue;
        entry->node = node;
        return node;
    }
    return nullptr;
}

SEdtNode* LayoutEditor::entryOf(const Node* node) {
    if (!node || !node->isRunning()) return nullptr;
    return findEntry([node](const SEdtNode& entry) { return entry.node.get() == node; });
}

void LayoutEditor::pick(Node* node) {
    releasePicked(node);
    m_Picked.push_back({node, node->getOpacity()});
    node->setOpacity(node->getOpacity() / 2);
}

void LayoutEditor::releasePicked(const Node* only) {
    std::erase_if(m_Picked, [only](const Picked& picked) {
        if (only && picked.node.get() != only) return false;
        if (picked.node) picked.node->setOpacity(picked.opacity);
        return true;
    });
}

alignment::Nodes LayoutEditor::selection() const {
    alignment::Nodes nodes;
    for (const Picked& picked : m_Picked) {
        if (entryOf(picked.node)) nodes.push_back(picked.node);
    }
    return nodes;
}

void LayoutEditor::recordPositions() {
    for (const Node* node : selection()) {
        SEdtNode& entry = *entryOf(node);
        entry.uiPoint = node->getPosition();
        if (mode() == Mode::Single) showPosition(entry);
    }
}
