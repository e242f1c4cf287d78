#pragma once

#include <string>

namespace Common {

/// Typed values under text keys. It does not own its implementation, which cannot be deleted through it.
class StorageInterface {
public:
    virtual int getIntData(std::string key, int defaultValue) = 0;
    virtual void setIntData(std::string key, int value) = 0;
    virtual float getFloatData(std::string key, float defaultValue) = 0;
    virtual void setFloatData(std::string key, float value) = 0;
    virtual std::string getStrData(std::string key) = 0;
    virtual void setStrData(std::string key, std::string value) = 0;
    /// The stored text, whatever type it was written as.
    virtual std::string getData(std::string key) = 0;

protected:
    ~StorageInterface() = default;
};

}  // namespace Common
