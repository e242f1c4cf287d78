#pragma once

#include "shell/widgets/KepControl.h"

/// Shows one of two sprite frames, and flips when a touch that began on it ends, wherever that is.
class KepSwitchButton : public KepControl {
public:
    /// It starts open.
    static KepSwitchButton* create(const std::string& open, const std::string& close);

    void SetOpenButton(const std::string& frameName) { setImage(m_OpenImage, frameName); }
    void SetCloseButton(const std::string& frameName) { setImage(m_CloseImage, frameName); }
    void ChangeState(bool open);

protected:
    bool OnTouchBegan(const vorla::Touch& touch) override;
    void OnTouchEnd(const vorla::Touch& touch) override;

private:
    void setImage(vorla::Handle<vorla::Node>& image, const std::string& frameName);

    vorla::Handle<vorla::Node> m_OpenImage, m_CloseImage;
    bool m_Open = true;
};
