#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/layout/LayoutGroup.h"

/// The layout store: the places of the screens' nodes, read from "uiconfig" at launch.
///
/// A screen marks its nodes by name and then applies a group, which gives each its position, anchor and
/// scale. A name without an entry lands at its parent's origin. The store keeps no node alive.
class CUIEdit {
public:
    CUIEdit() = delete;

    /// The user data of marked nodes.
    static constexpr int kEditableMark = 12321;
    static constexpr int kCellItemMark = 12421;

    static void markEditableNode(vorla::Node* node, const std::string& name, bool parked = false);
    /// Places all the marked nodes, and releases the group when `root` leaves the scene.
    static void updateEditableUI(const std::string& name, vorla::Node* root);
    /// The same for the cells of a list, with marks of their own and no release.
    static void markEdtCellItemNode(vorla::Node* node, const std::string& name, bool parked = false);
    static void updateEdtCellItemUI(const std::string& name, vorla::Node* root);
    /// Takes the positions back into the saved points and lets go of the nodes.
    static void removeEdtGroup(vorla::Node* root);

    /// Does nothing once a file has been read.
    static void loadEditableGroupsDate();
    /// The groups of a layout file's text, leaving out broken entries; nothing if it is no layout file.
    static std::optional<std::vector<SEdtGoup>> readGroups(const std::string& text);
    static void saveEditableGroupsDate();
    static void enableUIEdit(bool enable) { m_bUseUIEdit = enable; }

    static void convertSPointToUPoint(SEdtNode* entry);
    static void convertUPointToSPoint(SEdtNode* entry);

    /// The index of the first such group, or -1.
    static int getEditableGroupByName(const std::string& name);
    static int getEditableGroupByNode(const vorla::Node* root);
    static SEdtNode* getEditableNodeByName(std::vector<SEdtNode>& entries, const std::string& name);
    static void deleteEditableGroupByName(const std::string& name);

    static inline std::vector<SEdtGoup> m_vectorEdtGroups;
    static inline std::string m_strUIConfigOutputPath;
    static inline bool m_bUseUIEdit = false;
    /// An editor is in the running scene, or about to be added to it.
    static inline bool m_bExsit = false;
    /// The editor's mode: 0 closed, 1 one node, 2 several.
    static inline int m_nUIEditMode = 0;

private:
    /// The group of that name, rebuilt if need be so that it has one entry for each mark, in their order.
    static SEdtGoup& groupFor(const std::string& name, const std::vector<SMarkedNode>& marks);
    static void applyGroup(const std::string& name, vorla::Node* root, const std::vector<SMarkedNode>& marks);

    /// Adds an editor to the running scene shortly, unless one is there or on its way.
    static void scheduleEditor(vorla::Node* root);
    static void releaseRoot(vorla::Node* root);

    static inline std::vector<SMarkedNode> m_listMakedNodes;
    /// The root that will add the editor; if it leaves the scene first, the next group brings one.
    static inline vorla::Weak<vorla::Node> m_EditorComingFrom;
    static inline std::vector<SMarkedNode> m_listMakedCellItemNodes;
};
