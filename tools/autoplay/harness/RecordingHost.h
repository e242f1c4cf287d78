#pragma once

#include <map>
#include <mutex>

#include "engine/host/Host.h"

/// A host that has every method, remembers each call, and gives the answers that it was told to.
class RecordingHost : public vorla::Host {
public:
    using Arguments = std::vector<vorla::HostValue>;

    vorla::HostMethod findStatic(const std::string& className, const std::string& method,
                                 const std::string& signature) override;

    /// Until then the method gives nothing.
    void answer(const std::string& method, vorla::HostValue value);
    /// The arguments of each call of a method, oldest first.
    std::vector<Arguments> callsOf(const std::string& method);

private:
    std::mutex m_Mutex;
    std::map<std::string, vorla::HostValue> m_Answers;
    std::map<std::string, std::vector<Arguments>> m_Calls;
};
