#pragma once

#include <string>
#include <utility>

namespace Common {

/// Base for the logic behind a piece of UI.
class UILogicBase {
public:
    UILogicBase(std::string name, int number) : name(std::move(name)), number(number) {
        UILogicBase::initLogic();
    }
    virtual ~UILogicBase() = default;

    virtual bool onLoadLogic() { return true; }
    virtual void onReleaseLogic() {}
    virtual bool initLogic() { return true; }

protected:
    std::string name;
    int number;
};

}  // namespace Common
