#include "shell/layout/CUIEdit.h"

#include <algorithm>

#include "engine/scene/Actions.h"
#include "shell/layout/LayoutEditor.h"

using namespace vorla;

namespace {

constexpr Vec2 kParkingPlace{50, 50};
constexpr float kEditorDelay = 0.2f;

bool isFractionForm(float reference) {
    return reference > 99.0f;
}

float toPlaced(float saved, float reference, float extent) {
    return isFractionForm(reference) ? saved * extent : saved + reference * extent;
}

/// A parent of no size has no fractions, so the saved value stays.
void toSaved(float& saved, float placed, float reference, float extent) {
    if (!isFractionForm(reference)) {
        saved = placed - reference * extent;
    } else if (extent != 0) {
        saved = placed / extent;
    }
}

const Node* parentOf(const SEdtNode& entry) {
    return entry.node ? entry.node->getParent() : nullptr;
}

template <class Predicate>
int indexOfGroup(Predicate matches) {
    const auto& groups = CUIEdit::m_vectorEdtGroups;
    const auto found = std::ranges::find_if(groups, matches);
    return found == groups.end() ? -1 : static_cast<int>(found - groups.begin());
}

void place(SEdtNode& entry, const SMarkedNode& mark) {
    entry.node = mark.node;
    if (!entry.node) return;
    CUIEdit::convertSPointToUPoint(&entry);
    if (mark.parked) entry.uiPoint = kParkingPlace;
    entry.node->setPosition(entry.uiPoint);
    entry.node->setAnchorPoint({entry.ax, entry.ay});
    entry.node->setScaleX(entry.sx);
    entry.node->setScaleY(entry.sy);
}

}  // namespace

void CUIEdit::markEditableNode(Node* node, const std::string& name, bool parked) {
    if (node) node->setUserData(kEditableMark);
    m_listMakedNodes.push_back({name, node, parked});
}

void CUIEdit::markEdtCellItemNode(Node* node, const std::string& name, bool parked) {
    if (node) node->setUserData(kCellItemMark);
    if (node && node->getName().empty()) node->setName(name);
    m_listMakedCellItemNodes.push_back({name, node, parked});
}

void CUIEdit::updateEditableUI(const std::string& name, Node* root) {
    if (m_bUseUIEdit && !m_bExsit) scheduleEditor(root);
    applyGroup(name, root, std::exchange(m_listMakedNodes, {}));
    root->setOnExitCallback([root] { releaseRoot(root); });
}

void CUIEdit::scheduleEditor(Node* root) {
    m_bExsit = true;
    m_EditorComingFrom = root;
    root->runAction(act::sequence(act::delay(kEditorDelay), act::call([] {
                                      m_EditorComingFrom = nullptr;
                                      LayoutEditor::addToRunningScene();
                                  })));
}

void CUIEdit::releaseRoot(Node* root) {
    if (m_EditorComingFrom.get() == root) {
        m_EditorComingFrom = nullptr;
        m_bExsit = false;
    }
    removeEdtGroup(root);
}

void CUIEdit::updateEdtCellItemUI(const std::string& name, Node* root) {
    applyGroup(name, root, std::exchange(m_listMakedCellItemNodes, {}));
}

void CUIEdit::applyGroup(const std::string& name, Node* root, const std::vector<SMarkedNode>& marks) {
    SEdtGoup& group = groupFor(name, marks);
    group.root = root;
    for (std::size_t i = 0; i < marks.size(); ++i) place(group.entries[i], marks[i]);
}

SEdtGoup& CUIEdit::groupFor(const std::string& name, const std::vector<SMarkedNode>& marks) {
    std::vector<SEdtNode> saved;
    if (const int index = getEditableGroupByName(name); index >= 0) {
        SEdtGoup& group = m_vectorEdtGroups[index];
        if (!marks.empty() &&
            std::ranges::equal(group.entries, marks, {}, &SEdtNode::name, &SMarkedNode::name))
            return group;
        saved = std::move(group.entries);
        deleteEditableGroupByName(name);
    }

    SEdtGoup& rebuilt = m_vectorEdtGroups.emplace_back();
    rebuilt.name = name;
    for (const SMarkedNode& mark : marks) {
        const SEdtNode* entry = getEditableNodeByName(saved, mark.name);
        rebuilt.entries.emplace_back(entry ? *entry : SEdtNode{}).name = mark.name;
    }
    return rebuilt;
}

void CUIEdit::removeEdtGroup(Node* root) {
    const int index = getEditableGroupByNode(root);
    if (index < 0) return;
    SEdtGoup& group = m_vectorEdtGroups[index];
    for (SEdtNode& entry : group.entries) {
        convertUPointToSPoint(&entry);
        entry.node = nullptr;
    }
    group.root = nullptr;
}

void CUIEdit::convertSPointToUPoint(SEdtNode* entry) {
    const Node* parent = parentOf(*entry);
    const Size size = parent ? parent->getContentSize() : Size{};
    entry->uiPoint = {toPlaced(entry->px, entry->rw, size.width),
                      toPlaced(entry->py, entry->rh, size.height)};
}

void CUIEdit::convertUPointToSPoint(SEdtNode* entry) {
    const Node* parent = parentOf(*entry);
    if (!parent) return;
    toSaved(entry->px, entry->uiPoint.x, entry->rw, parent->getContentSize().width);
    toSaved(entry->py, entry->uiPoint.y, entry->rh, parent->getContentSize().height);
}

int CUIEdit::getEditableGroupByName(const std::string& name) {
    return indexOfGroup([&](const SEdtGoup& group) { return group.name == name; });
}

int CUIEdit::getEditableGroupByNode(const Node* root) {
    return indexOfGroup([&](const SEdtGoup& group) { return root && group.root.get() == root; });
}

SEdtNode* CUIEdit::getEditableNodeByName(std::vector<SEdtNode>& entries, const std::string& name) {
    const auto found = std::ranges::find(entries, name, &SEdtNode::name);
    return found == entries.end() ? nullptr : &*found;
}

void CUIEdit::deleteEditableGroupByName(const std::string& name) {
    if (const int index = getEditableGroupByName(name); index >= 0)
        m_vectorEdtGroups.erase(m_vectorEdtGroups.begin() + index);
}
