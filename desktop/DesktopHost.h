#pragma once

#include "engine/host/Host.h"

namespace desktop {

/// The desktop's answers to the game's host calls. It has every method, but no ads, videos, rank board
/// or store page; analytics go to the console log and nowhere else.
class DesktopHost : public vorla::Host {
public:
    vorla::HostMethod findStatic(const std::string& className, const std::string& method,
                                 const std::string& signature) override;
    void showMessageBox(const std::string& title, const std::string& message) override;

private:
    vorla::HostValue answer(const std::string& method, const std::string& signature);
};

}  // namespace desktop
