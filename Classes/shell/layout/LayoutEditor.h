#pragma once

#include <array>

#include "engine/scene/Layer.h"
#include "engine/ui/EditBox.h"
#include "shell/layout/Alignment.h"
#include "shell/layout/LayoutGroup.h"

/// A developer's overlay for the layout store. "M1" picks one node, to drag or to type values for; "M2"
/// picks several, to drag or to align. Closing it saves the layout file. Each scene's editor starts closed.
/// Its mode is the store's `CUIEdit::m_nUIEditMode`, and it clears `CUIEdit::m_bExsit` when it leaves.
///
/// It remembers nodes weakly and looks their entries up on each use, since the store may rebuild a group
/// and a node may leave the scene at any time.
class LayoutEditor : public vorla::Layer, public vorla::ui::EditBoxDelegate {
public:
    /// Does nothing if the running scene has an editor.
    static void addToRunningScene();

    ~LayoutEditor() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void editBoxReturn(vorla::ui::EditBox* box) override;

private:
    enum class Mode { Closed = 0, Single = 1, Several = 2 };
    enum Box { PX, PY, XP, YP, RW, RH, SX, SY, AX, AY, kBoxCount };

    struct AlignButton {
        vorla::Node* node;
        std::function<void(const alignment::Nodes&)> arrange;
    };

    struct Picked {
        vorla::Weak<vorla::Node> node;
        /// From before it was picked, and given back as it was: doubling the halved value would lose
        /// the last bit of an odd opacity each time.
        std::uint8_t opacity;
    };

    struct Gesture {
        bool onSwitch = false;
        bool moved = false;
        vorla::Weak<vorla::Node> pickedAgain;  ///< Released if the touch turns out to be a tap.
    };

    // LayoutEditorPanel.cpp
    void initUI();
    void initAlignPanel();
    void initInfoPanel();
    vorla::Node* createAlignLayerColor(const std::string& text, vorla::Vec2 base);
    vorla::Node* createNodeInfoLabel(const std::string& text, vorla::Vec2 base);
    vorla::ui::EditBox* createNodeInfoEditBox(vorla::Vec2 base);
    void showMode();
    void showValues(const SEdtNode& entry);
    void showPosition(const SEdtNode& entry);

    bool touchBegan(const vorla::Touch& touch);
    void touchMoved(const vorla::Touch& touch);
    void touchEnded();
    void pickSingle(vorla::Node* node);
    void pickAnother(vorla::Node* node);
    void onClickUIEditSwitch();
    void setMode(Mode mode);
    static Mode mode();

    /// Collects what can be picked, once on opening.
    void loadCurEdtNodes();
    void searchEdtNodes(vorla::Node* node);
    vorla::Node* getTouchedEdtNode(const vorla::Touch& touch) const;
    /// Null once the node has left the scene or the store.
    static SEdtNode* entryOf(const vorla::Node* node);

    void pick(vorla::Node* node);
    /// Null releases all.
    void releasePicked(const vorla::Node* only = nullptr);
    alignment::Nodes selection() const;
    void recordPositions();

    vorla::Node* m_PanelRoot = nullptr;
    vorla::Node* m_Switch = nullptr;
    vorla::Node* m_SingleButton = nullptr;
    vorla::Node* m_SeveralButton = nullptr;
    vorla::Node* m_InfoPanel = nullptr;
    vorla::Node* m_AlignPanel = nullptr;
    std::vector<AlignButton> m_AlignButtons;
    std::array<vorla::ui::EditBox*, kBoxCount> m_Boxes{};

    vorla::TouchListener* m_listener = nullptr;
    Gesture m_Gesture;
    std::vector<Picked> m_Picked;
    std::vector<vorla::Weak<vorla::Node>> m_Candidates;  ///< Collected on opening.
};
