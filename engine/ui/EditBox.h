#pragma once

#include "engine/ui/TextField.h"

namespace vorla::ui {

class EditBox;

/// Hears what happens in an edit box. The end of editing is always followed by `editBoxReturn`.
class EditBoxDelegate {
public:
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    virtual void editBoxReturn(EditBox* box) = 0;

protected:
    ~EditBoxDelegate() = default;
};

/// A text field that keeps the size it is given and reports to a delegate.
class EditBox : public TextField {
public:
    /// A number may have a sign and a decimal point.
    enum class InputMode { Any, Numeric };

    static EditBox* create(Size size);

    std::string getDescription() const override { return "EditBox"; }

    void setInputMode(InputMode mode) { m_Mode = mode; }
    /// The delegate must outlive the box.
    void setDelegate(EditBoxDelegate* delegate) { m_Delegate = delegate; }

protected:
    bool accepts(char32_t character) const override;
    void onEditingBegan() override;
    void onTyped() override;
    void onEditingEnded() override;
    void refresh() override { showLine(); }

private:
    EditBoxDelegate* m_Delegate = nullptr;
    InputMode m_Mode = InputMode::Any;
};

}  // namespace vorla::ui
