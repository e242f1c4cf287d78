/*
 * Hands out a function for whatever method is asked for, which notes its arguments and returns the
 * answer set under that name. Class and signature are ignored, so methods of the same name share
 * their calls and answers. One mutex guards both maps.
 */
#include "harness/RecordingHost.h"

using namespace vorla;

HostMethod RecordingHost::findStatic(const std::string& /*className*/, const std::string& method,
                                     const std::string& /*signature*/) {
    // The answer is looked up at each call, so one set after the method was handed out still
    // counts. The function holds this host and must not outlive it.
    return [this, method](const Arguments& arguments) {
        const std::lock_guard lock(m_Mutex);
        m_Calls[method].push_back(arguments);
        return m_Answers[method];
    };
}

void RecordingHost::answer(const std::string& method, HostValue value) {
    const std::lock_guard lock(m_Mutex);
    m_Answers[method] = std::move(value);
}

std::vector<RecordingHost::Arguments> RecordingHost::callsOf(const std::string& method) {
    const std::lock_guard lock(m_Mutex);
    return m_Calls[method];
}
